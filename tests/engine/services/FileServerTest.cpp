/*
 * Runs FileServer on a temporary folder and asks it for files directly through reply, without a
 * client. Requests for files in the folder are answered, with the server's address put into .xml
 * files, while paths that lead out of it look like missing files. The loopback check for addresses
 * is tested here as well.
 */
#include "engine/services/FileServer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/services/Url.hpp"

namespace hover {
namespace {

class FileServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder / "pictures");
    std::ofstream(folder / "feed.xml") << "<Tovmar imagel=\"{server}/pictures/a.png\"/>";
    std::ofstream(folder / "pictures/a.png") << "{server}";
    // Really exists beside the served folder, so a 404 for it shows that the path was refused and
    // not just that nothing was there.
    std::ofstream(folder.parent_path() / "outside.txt") << "secret";
  }
  // Removes the parent, which holds both the served folder and outside.txt.
  void TearDown() override { std::filesystem::remove_all(folder.parent_path()); }

  // The process id keeps test processes that run at the same time out of each other's files.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hover-file-server-" + std::to_string(::getpid())) / "served";
};

TEST_F(FileServerTest, AnswersFilesInsideItsFolderOnly) {
  FileServer server(folder);
  const std::string& at = server.address();
  EXPECT_TRUE(url::isLoopback(at));
  struct Case {
    const char* target;
    int status;
    std::string body;
  };
  // The query is dropped before the file is looked up, a folder counts as not found, and a target
  // without a leading slash is a bad request.
  const Case cases[] = {
      {"/feed.xml", 200, "<Tovmar imagel=\"" + at + "/pictures/a.png\"/>"},
      {"/pictures/a.png?x=1", 200, "{server}"},  // only .xml files name the server
      {"/missing.xml", 404, "not found\n"},
      {"/pictures", 404, "not found\n"},
      {"/../outside.txt", 404, "not found\n"},
      {"/pictures/../../outside.txt", 404, "not found\n"},
      {"feed.xml", 400, "bad request\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const FileServer::Reply r = server.reply(c.target);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
  }
}

TEST(Url, LoopbackIsThisMachineOverHttpOrHttps) {
  struct Case {
    const char* address;
    bool loopback;
  };
  // All of 127.x.x.x is loopback, but a name that merely starts with "127." is not, nor is an
  // address in the path. A user before the host is skipped.
  const Case cases[] = {
      {"http://127.0.0.1:8080/feed.xml", true}, {"https://localhost/feed.xml", true},
      {"http://LOCALHOST:1/x", true},           {"http://127.1.2.3/x", true},
      {"http://[::1]:80/x", true},              {"http://user@127.0.0.1/x", true},
      {"http://127.evil.example/x", false},     {"http://example.com/127.0.0.1", false},
      {"http://128.0.0.1/x", false},            {"ftp://127.0.0.1/x", false},
      {"http://localhost.example/x", false},    {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(url::isLoopback(c.address), c.loopback) << c.address;
}

}  // namespace
}  // namespace hover
