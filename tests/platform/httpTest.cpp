/*
 * Drives sendRequest, ReachabilityProbe and resolveAddress, mostly against servers that run on
 * this machine for the length of a test. A request belongs to the fixture's owner group, and its
 * callback stores the answer in response. fetch waits for that answer, while send returns at once
 * for tests that look at the moments in between. The servers note what reaches them, so a test can
 * check what was sent as well as what came back.
 */
#include <gmock/gmock.h>

#include "platform/web/address.h"
#include "platform/web/http.h"
#include "platform/web/reachability.h"
#include "support/harness.h"
#include "support/loopbackServer.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HttpTest : public testing::Test, public Harness {
protected:
    void send(HttpRequest request) {
        response.reset();
        sendRequest(owner, std::move(request), [this](HttpResponse answer) { response = std::move(answer); });
    }

    HttpResponse fetch(HttpRequest request) {
        send(std::move(request));
        waitUntil([this] { return response.has_value(); }, "a response");
        return *response;
    }

    void waitForRequests(std::size_t count) {
        waitUntil([&] { return server.requests().size() == count; }, "the request to arrive");
    }

    LoopbackServer server;
    Group& owner = platform.stage().add<Group>();
    std::optional<HttpResponse> response;
};

TEST_F(HttpTest, FollowsRedirectsToThePageWithoutAProxy) {
    const LoopbackServer proxy;
    const ScopedVariable variable("http_proxy", proxy.address("/"));
    // An exception inherited from the environment could keep the request off the proxy by itself,
    // and the check on proxy.targets() would prove nothing.
    const ScopedVariable noExceptions("no_proxy", "");
    server.on("/old", {.status = 302, .location = "/new"});
    server.on("/new", {.body = "hello", .contentType = "text/plain"});

    const HttpResponse page = fetch({server.address("/old")});
    EXPECT_TRUE(page.ok());
    EXPECT_EQ(page.body, "hello");
    EXPECT_EQ(page.address, server.address("/new"));
    EXPECT_THAT(proxy.targets(), IsEmpty());
    EXPECT_EQ(fetch({server.address("/missing")}).status, 404);
}

// Two of these begin with the loopback address as text, yet their hosts are 127.0.0.1.example and
// example.org, since what stands before the @ is user information. A check on the prefix alone
// would let them through.
TEST_F(HttpTest, OtherHostsAndSchemesFailOnTheNextFrameAndAfterARedirect) {
    // The last names this machine too, but is not its loopback address.
    const std::string elsewhere[] = {"https://dictionary.example/",
                                     "file:///etc/passwd",
                                     "ftp://127.0.0.1/",
                                     "http://127.0.0.1.example/",
                                     "http://127.0.0.1@example.org/",
                                     "http://0.0.0.0:" + std::to_string(server.port()) + "/secret"};
    server.on("/secret", {"secret"});
    for (const std::string& address : elsewhere) {
        SCOPED_TRACE(address);
        send({address});
        // Even a refusal known at once is told from a later frame and not from inside sendRequest.
        EXPECT_FALSE(response);
        runFrame();
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->answered());

        server.on("/away", {.status = 302, .location = address});
        // Copied, since fetch clears response before the redirected request goes out.
        const std::string refusal = response->problem;
        EXPECT_EQ(fetch({server.address("/away")}).problem, refusal);
    }
}

TEST_F(HttpTest, RefusesEndlessOversizedSlowAndUntrustedAnswers) {
    server.on("/loop", {.status = 301, .location = "/loop"});
    server.on("/large", {std::string(5000, 'x')});
    server.on("/slow", {.held = true});
    EXPECT_EQ(fetch({server.address("/loop")}).problem, "Too many redirects");
    // The limit is inclusive: 5000 bytes fail against 4999 and pass against 5000.
    EXPECT_EQ(fetch({.address = server.address("/large"), .sizeLimit = 4999}).problem,
              "The answer is too large");
    EXPECT_TRUE(fetch({.address = server.address("/large"), .sizeLimit = 5000}).ok());
    EXPECT_FALSE(fetch({.address = server.address("/slow"), .timeLimit = 100}).answered());

    const LoopbackServer impostor(LoopbackServer::Scheme::Https);
    EXPECT_THAT(fetch({impostor.address("/")}).problem, testing::HasSubstr("certificate"));
    EXPECT_THAT(impostor.targets(), IsEmpty());
}

TEST_F(HttpTest, APostAndItsTokenAreNotSentOnElsewhere) {
    // A 307 asks for the same method and body at the new address, so following it would hand on
    // the form.
    server.on("/photos", {.status = 307, .location = "/other"});
    const HttpRequest post{server.address("/photos"), HttpRequest::Method::Post, {{"message", "hi"}}, "key"};
    EXPECT_FALSE(fetch(post).ok());
    EXPECT_THAT(server.targets(), ElementsAre("/photos"));
}

TEST_F(HttpTest, NothingIsToldAfterTheOwnerHasGoneButAPostStillArrives) {
    server.on("/slow", {.held = true});
    send({server.address("/slow")});
    // The first request must have gone out before its owner goes, or the count of 2 below might
    // never be reached.
    waitForRequests(1);
    send({server.address("/slow"), HttpRequest::Method::Post, {{"message", "hi"}}});
    owner.remove();
    waitForRequests(2);
    server.release();
    wait(1000);
    EXPECT_FALSE(response);
}

TEST_F(HttpTest, QuittingDoesNotWaitForAnAnswer) {
    server.on("/never", {.held = true});
    // Destroyed at the end of the body, before the fixture's server, while the answer is still
    // held. That must not wait for the answer.
    Harness quitting;
    // Waiting for it would outlast the test's own time limit.
    constexpr Millis anHour = 3600000;
    sendRequest(quitting.platform.stage(),
                {.address = server.address("/never"),
                 .method = HttpRequest::Method::Post,
                 .form = {{"a", "b"}},
                 .timeLimit = anHour},
                [](const HttpResponse&) { ADD_FAILURE(); });
    quitting.waitUntil([this] { return !server.requests().empty(); }, "the request to arrive");
}

TEST_F(HttpTest, TheProbeTellsItsFirstFindingAndThenOnlyChanges) {
    auto host = std::make_optional<LoopbackServer>();
    std::vector<bool> told;
    owner.add<ReachabilityProbe>(host->host(), [&told](bool reachable) { told.push_back(reachable); });
    // Three tries with the same finding must give one report; the wait after them lets the third
    // answer come in.
    waitUntil([&] { return host->requests().size() == 3; }, "three tries", 60000);
    wait(1000);
    EXPECT_THAT(told, ElementsAre(true));
    host.reset();
    waitUntil([&] { return told.size() == 2; }, "the change");
    EXPECT_THAT(told, ElementsAre(true, false));
}

// A relative link replaces the last part of the page's path, a leading slash the whole path, and
// two slashes keep only the https.
TEST(AddressTest, LinksLeadOnlyToWebAddresses) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"other?q=1", "https://a.example/bin/other?q=1"},
        {"/top", "https://a.example/top"},
        {"//b.example/x", "https://b.example/x"},
        {"http://b.example/x", "http://b.example/x"},
        {"other?q=ice cream", "https://a.example/bin/other?q=ice+cream"},
        {"mailto:ann@a.example", std::nullopt},
        {"javascript:go()", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
    };
    for (const auto& [link, target] : cases)
        EXPECT_EQ(resolveAddress("https://a.example/bin/page", link), target);
}

}  // namespace
}  // namespace glyphspin::test
