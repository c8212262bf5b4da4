/*
 * Runs the web client against a small local server. getText() and getBytes() return a request at
 * once; a worker fetches it and posts the result to the MainQueue, and the request turns done only
 * when the test drains that queue, as the main loop would. Where a test has a server, the client
 * is declared after it and so is destroyed first, and both go before the queue in the fixture.
 */
#include "LocalHttpServer.hpp"

#include "engine/core/Events.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/services/Network.hpp"
#include "engine/services/Texture.hpp"
#include "engine/services/WebClient.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace hover {
namespace {

using test::httpResponse;
using test::LocalHttpServer;

class WebClientTest : public ::testing::Test {
 protected:
  // Drains the queue as the main loop would until the request is done; the
  // bound only keeps a broken client from hanging the test binary.
  void runUntilDone(const WebRequest& request) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request.done() && std::chrono::steady_clock::now() < giveUp) {
      queue.drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(request.done()) << request.url();
  }

  // Waits for a result to reach the queue without draining it, so a test can look at the request
  // before the result is delivered.
  void waitForPosted() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (queue.empty() && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_FALSE(queue.empty());
  }

  int errorEvents() const {
    int n = 0;
    for (const auto& e : events.all()) n += e.kind == "error" && e.arg == "web";
    return n;
  }

  Events events;
  MainQueue queue;
  Network network{Reachability::ViaLocalNetwork};
};

struct ResponseCase {
  const char* name;
  std::string response;
  bool ok;
  long status;
  std::string error;  // a part of the expected error; empty: none
  std::string text;
};

class WebClientResponses : public WebClientTest, public ::testing::WithParamInterface<ResponseCase> {};

TEST_P(WebClientResponses, DeliversStatusBodyAndError) {
  const ResponseCase& c = GetParam();
  LocalHttpServer server(c.response);
  WebClient client(events, queue, network, WebClientConfig{5, 10, 1000});
  auto request = client.getText(server.url("/feed.xml"));
  runUntilDone(*request);
  EXPECT_EQ(request->ok(), c.ok);
  EXPECT_EQ(request->statusCode(), c.status);
  if (c.error.empty()) EXPECT_EQ(request->error(), "");
  else EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
  // An HTTP error still hands over its body, so 404 gives "missing"; an answer over the limit
  // gives no text at all, though its status 200 is kept.
  EXPECT_EQ(request->text(), c.text);
}

// Exactly 1000 bytes still pass, so the limit is inclusive. Each name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Local, WebClientResponses,
    ::testing::Values(
        ResponseCase{"ok", httpResponse(200, "<Tovmar gameid=\"7\"/>"), true, 200, "", "<Tovmar gameid=\"7\"/>"},
        ResponseCase{"okWithoutLength", httpResponse(200, "till close", false), true, 200, "", "till close"},
        ResponseCase{"notFound", httpResponse(404, "missing"), false, 404, "HTTP status 404", "missing"},
        // Announced too large: refused before the body; unannounced: cut off while it streams.
        ResponseCase{"oversizeAnnounced", httpResponse(200, std::string(1001, 'x')), false, 200, "larger than 1000 bytes", ""},
        ResponseCase{"oversizeStreamed", httpResponse(200, std::string(5000, 'x'), false), false, 200, "larger than 1000 bytes", ""},
        ResponseCase{"exactlyAtLimit", httpResponse(200, std::string(1000, 'x'), false), true, 200, "", std::string(1000, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebClientTest, BytesArriveWholeAndMakeATexture) {
  // A PNG head (signature, IHDR of 300 x 150) with zero bytes inside.
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; as a plain C string the text would end at the first of
  // them. The width is 01 2c = 1 * 256 + 44 = 300, the height 96 = 150.
  const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x96\x08\x06\0\0\0"s;
  LocalHttpServer server(httpResponse(200, png));
  WebClient client(events, queue, network);
  auto request = client.getBytes(server.url("/promo.png"));
  runUntilDone(*request);
  ASSERT_TRUE(request->ok()) << request->error();
  EXPECT_EQ(request->bytes(), std::vector<std::uint8_t>(png.begin(), png.end()));
  EXPECT_EQ(request->text(), "");
  const Texture texture = Texture::fromBytes(request->bytes());
  EXPECT_EQ(texture.width, 300);
  EXPECT_EQ(texture.height, 150);
}

TEST_F(WebClientTest, ResultTurnsDoneOnlyWhenTheMainLoopDrains) {
  LocalHttpServer server(httpResponse(200, "feed"));
  WebClient client(events, queue, network);
  auto request = client.getText(server.url());
  waitForPosted();
  // The result is already waiting in the queue here, yet the request must not show it: code on the
  // main loop can rely on it not changing between drains.
  EXPECT_FALSE(request->done());
  EXPECT_EQ(request->text(), "");
  queue.drain();
  EXPECT_TRUE(request->done());
  EXPECT_EQ(request->text(), "feed");
}

TEST_F(WebClientTest, RequestsRunInTurnOnOneWorker) {
  LocalHttpServer server(httpResponse(200, "same"));
  WebClient client(events, queue, network);
  auto first = client.getText(server.url("/1"));
  auto second = client.getBytes(server.url("/2"));
  // The worker takes requests in order, so once the second is done the first must be too, without
  // waiting for it.
  runUntilDone(*second);
  EXPECT_TRUE(first->done());
  EXPECT_TRUE(first->ok());
  EXPECT_TRUE(second->ok());
  EXPECT_EQ(server.connections(), 2);
}

TEST_F(WebClientTest, ServerThatNeverAnswersTimesOut) {
  LocalHttpServer server("", LocalHttpServer::Mode::Silent);
  // The server accepts but stays silent, so the 0.3 runs out. With no answer there is no status
  // either, hence the 0 below.
  WebClient client(events, queue, network, WebClientConfig{5, 0.3, 1000});
  auto request = client.getText(server.url());
  runUntilDone(*request);
  EXPECT_FALSE(request->ok());
  EXPECT_EQ(request->statusCode(), 0);
  EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
}

TEST_F(WebClientTest, OfflineFailsThroughTheQueueWithoutConnecting) {
  LocalHttpServer server(httpResponse(200, "feed"));
  network.setOnline(false);
  WebClient client(events, queue, network);
  auto request = client.getText(server.url());
  EXPECT_FALSE(request->done());  // not inside the call
  // The failure was posted during the call, so one drain delivers it and no waiting is needed.
  queue.drain();
  ASSERT_TRUE(request->done());
  EXPECT_FALSE(request->ok());
  EXPECT_EQ(request->error(), "offline");
  EXPECT_EQ(request->statusCode(), 0);
  EXPECT_EQ(server.connections(), 0);
  EXPECT_EQ(errorEvents(), 0);  // being offline is no fault
}

TEST_F(WebClientTest, RefusesAddressesThatAreNotHttp) {
  WebClient client(events, queue, network);
  for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/x", "market://details?id=x", "", "127.0.0.1/feed"}) {
    SCOPED_TRACE(address);
    // Cleared each round so that the count of 1 belongs to this address alone.
    events.clear();
    auto request = client.getText(address);
    queue.drain();
    ASSERT_TRUE(request->done());
    EXPECT_FALSE(request->ok());
    EXPECT_FALSE(request->error().empty());
    EXPECT_EQ(errorEvents(), 1);
  }
}

// What a script's frame relies on: once idle, the results are in the queue.
TEST_F(WebClientTest, IdleMeansEveryResultIsPostedAndEachSentOneIsAFetchEvent) {
  LocalHttpServer okServer(httpResponse(200, "feed"));
  LocalHttpServer missing(httpResponse(404, "no"));
  network.setOnline(true);
  WebClient client(events, queue, network);
  auto found = client.getText(okServer.url("/feed.xml"));
  auto notFound = client.getText(missing.url("/feed.xml"));
  auto refused = client.getText("ftp://127.0.0.1/x");
  // Without this wait the drain could run before the worker has posted its results, and the checks
  // below would fail now and then.
  client.waitUntilIdle();
  queue.drain();
  EXPECT_TRUE(found->done());
  EXPECT_TRUE(notFound->done());
  EXPECT_TRUE(refused->done());
  std::vector<std::pair<std::string, std::string>> fetches;
  for (const auto& e : events.all())
    if (e.kind == "fetch") fetches.emplace_back(e.arg, e.detail);
  // One event per sent request, in the order they were made, with "ok" or the error as its detail.
  // The refused address is missing because it was never sent.
  const std::vector<std::pair<std::string, std::string>> expected{{okServer.url("/feed.xml"), "ok"},
                                                                  {missing.url("/feed.xml"), "HTTP status 404"}};
  EXPECT_EQ(fetches, expected);
}

TEST_F(WebClientTest, ShutdownStopsARunningRequestAndDropsQueuedOnes) {
  LocalHttpServer server("", LocalHttpServer::Mode::Silent);
  std::shared_ptr<WebRequest> running, queued;
  {
    // Timeouts of 60 keep the first request running until the client is destroyed at the end of
    // the block; it must be broken off there.
    WebClient client(events, queue, network, WebClientConfig{60, 60, 1000});
    running = client.getText(server.url("/hangs"));
    queued = client.getText(server.url("/waits"));
    // Once the server has seen a connection, the first request is running and the second still
    // waits behind it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server.connections() == 0 && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(server.connections(), 1);  // the first is on the wire
  }  // must not wait the minute out
  queue.drain();
  EXPECT_FALSE(running->done());
  EXPECT_FALSE(queued->done());
}

}  // namespace
}  // namespace hover
