#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/java/JavaRuntime.h"
#include "engine/scene/GameObject.h"
#include "host/Host.h"
#include "support/AnalyticsFile.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t Mebibyte = 1 << 20;

JavaHandle Bridge() { return JavaRuntime::Current().FindClass("com.pelmor.firebase.KestanFirebaseBridge"); }

struct ReplyReceiver : Component {
    ReplyReceiver() {
        Expose("Callback_GetActivatedFetchedConfigData", [this](const std::string& text) { Replies.push_back(text); });
    }

    std::vector<std::string> Replies;
};

class ConfigService : public EngineTest {
protected:
    /// The one reply that comes within 3 seconds. `meanwhile` runs after the first.
    std::string Fetch(
        const std::string& source, const std::function<void()>& meanwhile = [] {}) {
        RestartEngine();
        Hardware.Log.Lines.clear();
        InstallHost({.ConfigSource = source});
        const auto& receiver = GameObject::Create("RemoteConfig").AddComponent<ReplyReceiver>();
        EXPECT_TRUE(Bridge()->Call<bool>("InitRemoteConfig", false, "{}"));
        Bridge()->Call("FetchRemoteConfigData", 60);
        RunSeconds(1);
        meanwhile();
        RunSeconds(2);
        EXPECT_EQ(receiver.Replies.size(), 1u) << source;
        return receiver.Replies.empty() ? "no reply" : receiver.Replies[0];
    }

    const std::string File = DataPath("config.json");
};

TEST_F(ConfigService, IsNotThereWithoutASource) {
    InstallHost();
    EXPECT_FALSE(Bridge()->Call<bool>("InitRemoteConfig", false, "{}"));
}

TEST_F(ConfigService, AnswersWithTheObjectInAFileOrWarnsWhyNot) {
    const std::string largest = std::string(Mebibyte - 2, ' ') + "{}";
    WriteTestFile(File, "\xEF\xBB\xBF{\"a\": \"1\"}");
    EXPECT_EQ(Fetch(File), "{\"a\": \"1\"}");
    WriteTestFile(File, largest);
    EXPECT_TRUE(Fetch(File) == largest);

    const std::pair<std::string, const char*> cases[] = {{"", "not valid JSON"},
                                                         {"{\"a\": \"1\"", "not valid JSON"},
                                                         {std::string(500'000, '['), "not valid JSON"},
                                                         {"[]", "not a JSON object"},
                                                         {largest + " ", "longer than"}};
    for (const auto& [text, reason] : cases) {
        WriteTestFile(File, text);
        EXPECT_EQ(Fetch(File), "");
        EXPECT_TRUE(Logged(reason)) << reason;
    }
    for (const std::string& source : {DataPath("missing"), DataPath(""), std::string("/dev/zero")}) {
        EXPECT_EQ(Fetch(source), "");
        EXPECT_TRUE(Logged(source + " is not used")) << source;
    }
}

TEST_F(ConfigService, WaitsForAPipeWithoutHoldingUpFrames) {
    WriteTestFile(DataPath("other"), "");
    ASSERT_EQ(mkfifo(File.c_str(), 0600), 0);
    const int writer = open(File.c_str(), O_RDWR);
    EXPECT_EQ(Fetch(File), "");
    EXPECT_TRUE(Logged("did not answer in time"));
    EXPECT_EQ(Fetch(File, [&] { EXPECT_TRUE(write(writer, "{}", 2) == 2 && close(writer) == 0); }), "{}");
}

TEST_F(ConfigService, GivesUpOnAServerThatFailsAndLogsNoSecret) {
    const std::pair<std::optional<WebReply>, const char*> cases[] = {{std::nullopt, "it did not answer in time"},
                                                                     {WebReply{404, "{}"}, "HTTP status 404"}};
    for (const auto& [reply, reason] : cases) {
        Hardware.Web.Respond = [reply = reply](const WebRequest&) { return reply; };
        EXPECT_EQ(Fetch("https://user:secret@example.org/a@b?token=secret"), "");
        EXPECT_TRUE(Logged(std::string("https://example.org/a@b is not used: ") + reason)) << reason;
    }
    Hardware.Web.Respond = [](const WebRequest&) { return WebReply{200, "{}"}; };
    EXPECT_EQ(Fetch("https://example.org"), "{}");
    Hardware.Facts.Reachability = NetworkReachability::NotReachable;
    EXPECT_EQ(Fetch("https://example.org"), "");
}

class AnalyticsFile : public EngineTest {
protected:
    AnalyticsFile() {
        InstallHost();
        Bridge()->Call<bool>("Init", "user", true);
    }
};

TEST_F(AnalyticsFile, KeepsAMebibyteAndOneOlderFile) {
    for (int i = 0; i < 25; ++i) Bridge()->Call("LogEvent", std::to_string(i), "Padding", std::string(100'000, 'x'));
    const std::vector<std::string> lines = ReadAnalytics(Hardware.Facts.PersistentDataFolder);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines.front().starts_with("20 "));
    EXPECT_TRUE(ReadTestFile(DataPath("analytics.1.jsonl")).starts_with(R"({"event":"10",)"));
    EXPECT_LE(fs::file_size(DataPath("analytics.1.jsonl")), Mebibyte);
    EXPECT_EQ(std::distance(fs::directory_iterator(DataPath("")), {}), 2);
}

TEST_F(AnalyticsFile, ALineThatDoesNotFitUnderALimitOnFileSizeIsDroppedWhole) {
    Bridge()->Call("LogEvent", "Before");
    const std::string before = ReadTestFile(DataPath("analytics.jsonl"));
    {
        const FullDisk disk(before.size() + 200);
        // One part of each fits, and the longer is written past the stream's buffer.
        for (const size_t padding : {150, 100'000}) {
            Bridge()->Call("LogEvent", "Lost", "Padding", std::string(padding, 'x'));
            EXPECT_EQ(ReadTestFile(DataPath("analytics.jsonl")), before) << padding;
        }
        Bridge()->Call("LogEvent", "Fits");
    }
    EXPECT_EQ(Hardware.Log.Count("Cannot write to " + DataPath("analytics.jsonl")), 1);
    const std::vector<std::string> lines = ReadAnalytics(Hardware.Facts.PersistentDataFolder);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines.back().starts_with("Fits")) << lines.back();
}

TEST_F(AnalyticsFile, WarnsOnceWhenItCannotBeWrittenAndRecovers) {
    fs::create_directories(DataPath("analytics.jsonl"));
    Bridge()->Call("LogEvent", "Lost");
    Bridge()->Call("LogEvent", "Lost");
    EXPECT_EQ(Hardware.Log.Count("Cannot write"), 1);
    fs::remove(DataPath("analytics.jsonl"));
    Bridge()->Call("LogEvent", "Stray\xFF");
    EXPECT_EQ(ReadAnalytics(Hardware.Facts.PersistentDataFolder), std::vector<std::string>{"Stray\uFFFD"});
}

}  // namespace
