/*
 * Runs the resource loader against a real folder that is made fresh for each test and removed
 * after it. loadText() takes a bare name, finds the file in assets/resources that has this name
 * plus some extension, and gives its text. A name that is refused or not found gives nullopt and
 * an error event for "resources", so the tests look at both the result and the last event.
 */
#include "engine/core/Events.hpp"
#include "engine/services/Resources.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace hover {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "hover-resources-XXXXXX").string();
    // mkdtemp fills in the X's in place, so it needs a writable buffer, and root can only be taken
    // from it afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    fs::create_directories(root / "assets" / "resources");
  }
  void TearDown() override { fs::remove_all(root); }

  void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  fs::path resources() const { return root / "assets" / "resources"; }

  bool lastIsResourceError() const {
    return !events.all().empty() && events.all().back().kind == "error" && events.all().back().arg == "resources";
  }

  fs::path root;
  Events events;
};

TEST_F(ResourcesTest, LoadsTheTextOfNameWithAnyExtension) {
  write(resources() / "Tovmar.xml", "<Tovmar gameid=\"3\">\n</Tovmar>\n");
  write(resources() / "LEVEL1.txt", "");
  Resources res(events, root / "assets");
  EXPECT_EQ(res.loadText("Tovmar"), "<Tovmar gameid=\"3\">\n</Tovmar>\n");
  EXPECT_EQ(res.loadText("LEVEL1"), "");  // empty but present
  EXPECT_TRUE(events.all().empty());
}

TEST_F(ResourcesTest, SameNameTwiceTakesTheFirstFileName) {
  write(resources() / "LEVEL2.xml", "xml");
  write(resources() / "LEVEL2.txt", "txt");
  Resources res(events, root / "assets");
  // The txt file was written last but sorts before xml, so the choice follows the file name and
  // not the order of creation.
  EXPECT_EQ(res.loadText("LEVEL2"), "txt");
}

TEST_F(ResourcesTest, NamesDifferingInCaseOrPrefixDoNotMatch) {
  write(resources() / "Tovmar.xml", "x");
  write(resources() / "Tov", "no extension");
  Resources res(events, root / "assets");
  EXPECT_EQ(res.loadText("tovmar"), std::nullopt);
  // "Tov" is both a file without an extension and the start of Tovmar.xml; neither is a match.
  EXPECT_EQ(res.loadText("Tov"), std::nullopt);
  EXPECT_TRUE(lastIsResourceError());
}

TEST_F(ResourcesTest, RefusesNamesThatAreNotPlainIdentifiers) {
  // This file really exists, so "../secret" would find it if the name were simply joined to the
  // folder.
  write(root / "assets" / "secret.txt", "outside");
  write(resources() / "a.b.txt", "dotted");
  Resources res(events, root / "assets");
  for (const char* name : {"../secret", "../x", "a/b", "/etc/passwd", "", "a.b", "a b", "..", "Tovmar\n"}) {
    SCOPED_TRACE(name);
    events.clear();
    EXPECT_EQ(res.loadText(name), std::nullopt);
    ASSERT_TRUE(lastIsResourceError());
    EXPECT_NE(events.all().back().detail.find("refused"), std::string::npos);
  }
}

TEST_F(ResourcesTest, MissingResourceOrFolderIsAnErrorEvent) {
  Resources present(events, root / "assets");
  EXPECT_EQ(present.loadText("Nothing"), std::nullopt);
  EXPECT_TRUE(lastIsResourceError());
  Resources absent(events, root / "no-such-assets");
  EXPECT_EQ(absent.loadText("Tovmar"), std::nullopt);
  EXPECT_TRUE(lastIsResourceError());
}

}  // namespace
}  // namespace hover
