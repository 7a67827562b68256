/*
 * Sends requests through a simulated network and checks what goes out, what the callbacks hear and
 * how addresses are built. The fixture answers with whatever Reply holds when a request arrives,
 * keeps a copy in Sent and writes the callbacks into Heard as short texts, so one comparison
 * checks both their order and their arguments. A test sets Reply, calls Setup and then Send, and
 * runs frames or seconds until the outcome is in. The address tests at the end need no network.
 */
#include "foundation/web/PelmorWebRequest.h"
#include "foundation/web/UrlHelper.h"
#include "support/EngineTest.h"

using enum WebRequestMethod;

namespace {

using Story = std::vector<std::string>;

/// Records what is sent, and what the callbacks hear.
class WebRequestTest : public EngineTest {
protected:
    WebRequestTest() {
        // Reply is read at the moment of sending, so a test can change it between requests without
        // setting the responder again.
        Hardware.Web.Respond = [this](const WebRequest& request) {
            Sent.push_back(request);
            return Reply;
        };
        Request.RegisterEvents({
            .OnStart = [this](double) { Heard.push_back("start"); },
            .OnRetry = [this](
                           int count, int64_t code,
                           double) { Heard.push_back("retry " + std::to_string(count) + " " + std::to_string(code)); },
            .OnFinished =
                [this](bool success, int64_t code, const std::string& text, double time) {
                    Heard.push_back((success ? "success " : "failure ") + std::to_string(code) + " " + text);
                    FinishTime = time;
                    // Unregistering from inside the callback checks that a request survives losing
                    // its listeners while it calls them. It also means that Heard records no more
                    // than one finish.
                    Request.UnregisterEvents();
                },
            .OnPayloadError = [this](const std::string&, PelmorWebRequest&) { Heard.push_back("no payload"); },
            .OnPayloadFormError = [this](PelmorWebRequest&) { Heard.push_back("no form"); },
        });
    }

    const JSONObject Form{{"a", 1}};
    PelmorWebRequest& Request = PelmorWebRequest::Create();
    WebReply Reply{200, "text"};
    std::vector<WebRequest> Sent;
    Story Heard;
    double FinishTime = 0;
};

TEST_F(WebRequestTest, AFailureIsRetriedAfterTheDelayUpToTheLimit) {
    Reply = {.Status = -1001, .Error = "timed out"};
    Request.Setup("http://quay/", GET, {}, Form, 3, 1, -1, false, "Quay");
    Request.Send();
    RunSeconds(5);
    // Three retries make four attempts. The retries report the platform's own code, while the
    // finish reports the status it converts to, 408.
    EXPECT_EQ(Heard, (Story{"start", "retry 1 -1001", "retry 2 -1001", "retry 3 -1001", "failure 408 "}));
    EXPECT_EQ(Hardware.Log.Count("[Quay]-    -isError = true, response code = -1001"), 4);
    // Three waits of one second, counted from 1'700'000'000, where the test's clock starts.
    EXPECT_NEAR(FinishTime, 1'700'000'003, 0.2);
    // Nothing above asks for ten seconds, so this is the timeout a request falls back on.
    EXPECT_EQ(Sent.back().TimeoutSeconds, 10);
}

TEST_F(WebRequestTest, OnlyAWholeReplyFrom200To299IsASuccess) {
    // The last row has a good status but also an error text, and the error decides.
    const std::pair<WebReply, bool> cases[] = {{{200}, true},
                                               {{201}, true},
                                               {{299}, true},
                                               {{199}, false},
                                               {{300}, false},
                                               {{500}, false},
                                               {{200, "", "cut off"}, false}};
    for (const auto& [reply, isSuccess] : cases) {
        Reply = reply;
        Sent.clear();
        std::optional<bool> outcome;
        // The callback refers to this round's outcome, so it is registered anew in each round, and
        // the frames below must finish the request before outcome goes out of scope.
        Request.RegisterEvents({.OnFinished = [&](bool success, auto...) { outcome = success; }});
        // One retry without delay: a failure is sent twice, a success once.
        Request.Setup("http://quay/", POST, {}, Form, 1, 0);
        Request.Send();
        RunFrames(5);
        EXPECT_EQ(outcome, isSuccess) << reply.Status;
        EXPECT_EQ(Sent.size(), isSuccess ? 1u : 2u) << reply.Status;
    }
}

TEST_F(WebRequestTest, TheFormTravelsWithPostPutAndJsonRequests) {
    const StringMap json{{"Content-Type", "application/json"}};
    // DELETE carries the form only because its content type is JSON. GET and HEAD send no body
    // although a form was given.
    const std::tuple<WebRequestMethod, StringMap, const char*> cases[] = {
        {POST, {}, R"(POST {"a":1})"},
        {PUT, {}, R"(PUT {"a":1})"},
        {DELETE, json, R"(DELETE {"a":1})"},
        {GET, {}, "GET "},
        {HEAD, {{"Content-Type", "text/plain"}}, "HEAD "}};
    for (const auto& [method, headers, expected] : cases) {
        Request.Setup("http://quay/", method, headers, Form);
        Request.Send();
        // No frame has run since Send, so the first attempt must go out before Send returns.
        EXPECT_EQ(Sent.back().Method + " " + Sent.back().Body, expected);
        EXPECT_EQ(Sent.back().Headers.size(), headers.size());
    }
}

TEST_F(WebRequestTest, AMissingFormIsReportedAndTheRequestGoesOn) {
    Request.Setup("http://quay/", POST);
    Request.Send();
    RunFrames(2);
    // The missing form is reported before the start and the missing payload after it, and neither
    // stops the request.
    EXPECT_EQ(Heard, (Story{"no form", "start", "no payload", "success 200 text"}));
    EXPECT_EQ(Hardware.Log.Count("Code: Web request payload"), 2);
}

TEST_F(WebRequestTest, AHeaderWithALineBreakIsRefused) {
    // One break is in a value and one in a name. Either could smuggle a further header line into
    // the request, so it fails with 400 and nothing is sent.
    for (const StringMap& headers : {StringMap{{"Name", "a\r\nCookie: b"}}, StringMap{{"Na\nme", "a"}}}) {
        Request.Setup("http://quay/", GET, headers, Form);
        Request.Send();
    }
    RunSeconds(2);
    EXPECT_EQ(Heard, (Story{"start", "failure 400 "}));
    EXPECT_TRUE(Sent.empty());
}

TEST(PelmorWebRequest, PlatformErrorsBecomeStatuses) {
    // -1018 and -998 lie just beyond mapped codes and come back unchanged, as do 0 and a real
    // status such as 503.
    const std::pair<int64_t, int64_t> cases[] = {{-1011, 500}, {-1009, 404},   {-1003, 404}, {-1017, 400}, {-999, 400},
                                                 {-1, 400},    {-1018, -1018}, {-998, -998}, {0, 0},       {503, 503}};
    for (const auto& [code, status] : cases) {
        EXPECT_EQ(PelmorWebRequest::ConvertNSURLConnectionErrorCodesToHTTPStatusCodes(code), status) << code;
    }
}

TEST(PelmorWebRequest, TheBaseOfAnAddressIsItsSchemeAndHost) {
    // User, password, port and path go, and the rest becomes lower case. The @ in the path must
    // not be taken for the end of the password, nor the colons within the brackets for a port.
    const std::pair<const char*, const char*> cases[] = {
        {"HTTPS://me:pw@Quay.example:8080/a@b?c", "https://quay.example"},
        {"http://[::1]:80", "http://[::1]"},
        {"/relative?to=http://quay", ""},
        {"quay", ""}};
    for (const auto& [url, base] : cases) EXPECT_EQ(PelmorWebRequest::GetURLBase(url), base);
}

TEST(UrlBuilder, JoinsAndEncodesParameters) {
    UrlBuilder builder;
    builder.SetUrl("/a");
    builder.AddGETParameter("x", "1");
    builder.AddGETParameter("y", "2");
    builder.AddGETParameter("x", "3");
    builder.AddGETParameter("a b", "é&c=d,#-._~");
    // A repeated name joins its values at its first place, with a bare comma. A comma inside a
    // value becomes %2C, so the two can be told apart, and é becomes its two UTF-8 bytes.
    EXPECT_EQ(builder.ToString(), "/a?x=1,3&y=2&a%20b=%C3%A9%26c%3Dd%2C%23-._~");
}

using UrlHelperTest = EngineTest;

TEST_F(UrlHelperTest, OnlyKnownParametersAreFilledIn) {
    struct LevelHelper : UrlHelper {
        // The list of parameters is shared by all helpers: the plain UrlHelper below knows "lvl"
        // too, but has no value for it.
        LevelHelper() { GETParameters().push_back({"lvl", "Level"}); }
        std::string DetermineGETParameterValue(std::string_view) const override { return "3"; }
    } helper;
    // Names are matched by case, so "Lvl" is unknown and left out.
    EXPECT_EQ(helper.BuildUrlWithParameters("/a", {"Lvl", "lvl"}), "/a?lvl=3");
    EXPECT_EQ(helper.BuildUrlWithParameters("/b"), "/b");
    EXPECT_EQ(UrlHelper().BuildUrlWithParameters("/c", {"lvl"}), "/c?lvl=");
    EXPECT_EQ(UrlHelper::FindGETParameterAtIndex(0).BuildFullDisplayName(), "Level (lvl)");
    // An index out of range gives a blank parameter instead of failing.
    for (const int index : {-1, 1}) EXPECT_EQ(UrlHelper::FindGETParameterAtIndex(index).Name, "");
}

}  // namespace
