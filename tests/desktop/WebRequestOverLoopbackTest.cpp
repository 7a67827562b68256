/*
 * Posts through the engine's request class and the curl client to a server on this machine, then
 * checks the outcome, the progress and what the server received. The fixture joins the curl client
 * to a device whose other parts are in memory, and Post runs engine frames until the finish
 * callback has stored an outcome.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "desktop/device/CurlWebClient.h"
#include "engine/Engine.h"
#include "engine/device/MemoryDevice.h"
#include "foundation/web/PelmorWebRequest.h"
#include "support/LoopbackServer.h"

namespace {

using Answer = LoopbackServer::Answer;

/// The library's requests on the real web client.
class WebRequestOverLoopbackTest : public testing::Test {
protected:
    /// Success, status and text.
    using Outcome = std::tuple<bool, int64_t, std::string>;

    /// Sends a form with one retry, and runs frames until the request has finished.
    Outcome Post(const std::string& url, std::function<void(float)> onProgress = nullptr) {
        std::optional<Outcome> outcome;
        PelmorWebRequest& request = PelmorWebRequest::Create();
        request.Setup(url, WebRequestMethod::POST, {{"Content-Type", "application/json"}}, JSONObject{{"a", 1}}, 1, 0);
        request.RegisterEvents({.OnFinished =
                                    [&](bool success, int64_t status, const std::string& text, double) {
                                        outcome = {success, status, text};
                                    },
                                .OnProgress = onProgress});
        request.Send();
        // Only the finish callback ends this loop, so the locals it captures by reference are
        // still alive when it runs. The short sleep gives the transfer real time between frames.
        while (!outcome) {
            _Engine.Frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *outcome;
    }

private:
    // The order matters: the device is built from the two members above it, and the engine from
    // the device.
    MemoryDevice _Memory;
    CurlWebClient _Web;
    Device _Device{_Memory.Screen, _Memory.Facts, _Memory.Controls, _Memory.Clock,
                   _Memory.Audio,  _Web,          _Memory.Fonts,    _Memory.Log};
    Engine _Engine{_Device};
};

TEST_F(WebRequestOverLoopbackTest, ACreatedAnswerIsSentOnceWhileFramesGoOn) {
    std::atomic<int> framesInFlight = 0;
    // The reply is held back until ten progress calls have come, so a request that blocked the
    // frames would never finish. The counter is atomic because this handler waits on it while the
    // test goes on running frames.
    const LoopbackServer server([&](const LoopbackServer::Request&) {
        while (framesInFlight < 10) std::this_thread::yield();
        return Answer::Reply("made", 201);
    });
    float progress = 0;
    const auto onProgress = [&](float value) {
        progress = value;
        ++framesInFlight;
    };
    EXPECT_EQ(Post(server.Url(), onProgress), Outcome(true, 201, "made"));
    EXPECT_EQ(progress, 1);

    const std::vector<LoopbackServer::Request> received = server.Requests();
    // One retry was allowed, so a single request shows that 201 counts as success.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Method + " " + received[0].Body, R"(POST {"a":1})");
    EXPECT_NE(received[0].Headers.find("Content-Type: application/json"), std::string::npos);
}

TEST_F(WebRequestOverLoopbackTest, AServerErrorIsRetriedAndFails) {
    const LoopbackServer server(Answer::Reply("broken", 500));
    EXPECT_EQ(Post(server.Url()), Outcome(false, 500, ""));
    // The first attempt and its one retry make two. The body "broken" is not handed on as text.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(WebRequestOverLoopbackTest, NoWholeReplyOverHttpIsAFailure) {
    // Four ways to fail: a refused connection, a reply that breaks off, a redirect to a file and a
    // file address itself. The empty text shows that neither the half reply nor the file's content
    // gets through.
    const LoopbackServer cutOff(Answer::CutOff("half of this is lost"));
    const LoopbackServer toFile(Answer::Redirect("file:///etc/passwd"));
    for (const std::string& url :
         {LoopbackServer::RefusingUrl(), cutOff.Url(), toFile.Url(), std::string("file:///etc/passwd")}) {
        const auto [success, status, text] = Post(url);
        EXPECT_FALSE(success) << url;
        EXPECT_EQ(text, "");
    }
}

}  // namespace
