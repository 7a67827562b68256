/*
 * Runs the desktop device layer against real files, processes, loopback servers and made-up clock
 * times and input events. Tests that touch the disk work in a TemporaryFolder of their own, so
 * they share no files. What another process or a web transfer brings about is awaited with
 * Eventually, since it may come after the call that started it. The web tests go through Fetch,
 * which sends one request and waits for its reply. The frame pacing tests read no clock: they hand
 * the pacer times they work out themselves.
 */
#include <filesystem>
#include <functional>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "desktop/Browser.h"
#include "desktop/Options.h"
#include "desktop/device/CurlWebClient.h"
#include "desktop/device/DeviceIdentifier.h"
#include "desktop/device/Typeface.h"
#include "desktop/window/FramePacer.h"
#include "desktop/window/InputEvents.h"
#include "engine/device/MemoryDevice.h"
#include "engine/device/TemporaryFolder.h"
#include "harness/Process.h"
#include "support/FullDisk.h"
#include "support/LoopbackServer.h"
#include "support/TestFiles.h"

namespace {

using namespace std::chrono_literals;
using Answer = LoopbackServer::Answer;
using Arguments = std::vector<const char*>;

/// Sets PATH for as long as it lives.
class SearchPath {
public:
    // getenv gives null for a variable that is not set, and no std::string may be made from null,
    // so an unset PATH is kept as an empty one.
    explicit SearchPath(const std::string& path) : _Old(std::getenv("PATH") ? std::getenv("PATH") : "") {
        // The variable belongs to the whole process, and programs started meanwhile inherit it.
        setenv("PATH", path.c_str(), 1);
    }
    ~SearchPath() { setenv("PATH", _Old.c_str(), 1); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

private:
    std::string _Old;
};

// The permissions replace those the file was created with, so the umask of whoever runs the tests
// has no say in them.
void WriteProgram(const std::string& path, std::string_view script, std::filesystem::perms permissions) {
    WriteTestFile(path, script);
    std::filesystem::permissions(path, permissions);
}

TEST(IsOnPath, FindsOnlyAnExecutableFileByName) {
    const TemporaryFolder folder;
    const std::string bin = folder.Path() + "/bin", elsewhere = folder.Path() + "/elsewhere";
    using std::filesystem::perms;
    // One program has execute bits and the other has none; otherwise they are the same, so only
    // the permission can explain a different answer.
    WriteProgram(bin + "/opener", "#!/bin/sh\n", perms::owner_all | perms::group_read | perms::others_read);
    WriteProgram(bin + "/readable", "#!/bin/sh\n", perms::owner_read | perms::owner_write);
    std::filesystem::create_directories(bin + "/folder");
    std::filesystem::create_directories(elsewhere);
    // A link counts as what it leads to: the first reaches an executable file, the second nothing.
    std::filesystem::create_symlink(bin + "/opener", elsewhere + "/linked");
    std::filesystem::create_symlink(bin + "/missing", elsewhere + "/dangling");

    // The opener is in the last entry only. The search has to get past a folder that does not
    // exist, one without the program, and the empty entry between the two colons.
    const std::string both = fmt::format("{}/none:{}::{}", folder.Path(), elsewhere, bin);
    // Joined to their folder, the last two names would lead to something with execute permission:
    // bin/opener to the program itself, and the empty name to the folder bin. They are refused
    // because neither is a plain file name.
    const std::tuple<const char*, std::string, bool> cases[] = {{"opener", bin, true},
                                                                {"opener", both, true},
                                                                {"linked", elsewhere, true},
                                                                {"readable", bin, false},
                                                                {"folder", bin, false},
                                                                {"dangling", elsewhere, false},
                                                                {"missing", both, false},
                                                                {"opener", elsewhere, false},
                                                                {"opener", "", false},
                                                                {"bin/opener", folder.Path(), false},
                                                                {"", bin, false}};
    for (const auto& [program, path, expected] : cases)
        EXPECT_EQ(IsOnPath(program, path), expected) << program << " on " << path;
}

TEST(OpenBrowser, HandsTheAddressToTheOpenerAndSaysWhenThereIsNone) {
    const TemporaryFolder folder;
    const std::string address = "https://pelmor.example/privacy", opened = folder.Path() + "/opened";
    {
        // The folder is still empty here and is the whole search path, so an opener installed on
        // the machine cannot be found.
        const SearchPath path(folder.Path());
        EXPECT_FALSE(OpenBrowser(address));
    }
    // The script stores its first argument with printf and no line feed, so the file can be
    // compared with the address exactly.
    WriteProgram(folder.Path() + "/xdg-open", fmt::format("#!/bin/sh\nprintf '%s' \"$1\" > {}\n", opened),
                 std::filesystem::perms::owner_all);
    // The test's folder comes first, so its xdg-open is found before one of the system's.
    const SearchPath path(folder.Path() + ":/bin:/usr/bin");
    EXPECT_TRUE(OpenBrowser(address));
    // The script runs as a process of its own, and the shell creates the file before printf fills
    // it, so the content is polled until it is complete.
    EXPECT_TRUE(Eventually([&] { return ReadTestFile(opened) == address; })) << ReadTestFile(opened);
}

TEST(Options, DescribeTheDevice) {
    // The value -7 begins with a dash like an option does, yet has to be read as the value of
    // --seed.
    const Options options =
        Options::Parse(Program::Driver, Arguments{"--size", "720x1280", "--offline", "--data-dir", "saves", "--config",
                                                  "a.json", "--seed", "-7", "--verbose"});
    MemoryDevice device;
    // Size, data folder and reachability are handed over to the device; the config, the seed and
    // the flags are read from the options themselves.
    options.ApplyTo(device.Screen, device.Facts);
    EXPECT_EQ(device.Screen.Size(), Vector2(720, 1280));
    EXPECT_EQ(device.Facts.PersistentDataFolder, "saves");
    EXPECT_EQ(device.Facts.Reachability, NetworkReachability::NotReachable);
    EXPECT_EQ(options.Config, "a.json");
    EXPECT_EQ(options.Seed, -7);
    EXPECT_TRUE(options.Verbose);
    EXPECT_FALSE(options.Answer);
}

TEST(Options, RefuseWhatTheyDoNotUnderstand) {
    // These are an unknown option, a stray word, a missing value, an empty one, and sizes with a
    // part missing, zero, one too many or too large for a 32-bit integer. The last is an option
    // that the driver takes and the game does not.
    const Arguments cases[] = {{"--sise"},
                               {"play"},
                               {"--config"},
                               {"--data-dir", ""},
                               {"--size", "540"},
                               {"--size", "540x"},
                               {"--size", "0x960"},
                               {"--size", "540x960x2"},
                               {"--size", "99999999999x960"},
                               {"--seed", "1"}};
    for (const Arguments& arguments : cases) {
        // The last argument names the case in a failure, so no list here may be empty.
        EXPECT_THROW(Options::Parse(Program::Game, arguments), std::runtime_error) << arguments.back();
    }
    // Reading digits up to the first other character would give 1 here; the whole value has to be
    // a whole number.
    EXPECT_THROW(Options::Parse(Program::Driver, Arguments{"--seed", "1.5"}), std::runtime_error);
}

// The client is a temporary that is gone after the first statement, so a transfer has to carry on
// without it. A transfer that never finishes is recorded as a failure, and its reply is read all
// the same.
WebReply Fetch(const WebRequest& request) {
    const std::unique_ptr<WebTransfer> transfer = CurlWebClient().Send(request);
    EXPECT_TRUE(Eventually([&] { return transfer->IsDone(); }));
    return transfer->Reply();
}

TEST(CurlWebClient, SendsEveryMethodAndFollowsRedirects) {
    // The server echoes what reached it, with status 404. That way the test also shows that such a
    // status is an ordinary reply: its text arrives and the error stays empty.
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        if (request.Path == "/old") return Answer::Redirect("/new");
        return Answer::Reply(request.Method + " " + request.Path + " " + request.Body, 404);
    });
    // The redirected GET arrives without its body, so its text ends at the space after /new. A GET
    // that is not redirected keeps its body. An answer to HEAD has no body by the rules of HTTP,
    // hence the empty text.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"GET", "/old", "GET /new "},  {"POST", "/a", "POST /a cargo"},     {"PUT", "/a", "PUT /a cargo"},
        {"GET", "/a", "GET /a cargo"}, {"DELETE", "/a", "DELETE /a cargo"}, {"HEAD", "/a", ""}};
    for (const auto& [method, path, text] : cases) {
        const WebReply reply = Fetch({.Url = server.Url(path), .Method = method, .Body = "cargo"});
        // The tuples compare std::string with const char*, so it is the contents that are
        // compared.
        EXPECT_EQ(std::tie(reply.Status, reply.Text, reply.Error), std::tuple(404, text, ""));
    }
}

TEST(CurlWebClient, FailsRatherThanGoBeyondItsLimits) {
    // One server never answers, one sends the client back to itself without end, and one replies
    // with exactly ten bytes, to be tried with limits on both sides of that length.
    const LoopbackServer silent(Answer::Never()), endless(Answer::Redirect("/")), tenBytes(Answer::Reply("0123456789"));
    const LoopbackServer toFtp(Answer::Redirect("ftp://127.0.0.1/"));
    // Each request breaks one limit, and a piece of the message tells which, so a failure for
    // another reason does not pass. The line break in the last header value would otherwise begin
    // a second header, Smuggled.
    const std::pair<WebRequest, const char*> cases[] = {
        {{.Url = silent.Url(), .TimeoutSeconds = 0.05f}, "timed out"},
        {{.Url = endless.Url()}, "redirects"},
        {{.Url = tenBytes.Url(), .MaxReplyBytes = 9}, "longer than 9 bytes"},
        {{.Url = toFtp.Url()}, "\"ftp\""},
        {{.Url = tenBytes.Url(), .Headers = {{"Name", "a\r\nSmuggled: b"}}}, "line break"}};
    for (const auto& [request, reason] : cases) {
        const WebReply reply = Fetch(request);
        EXPECT_PRED_FORMAT2(testing::IsSubstring, reason, reply.Error);
        // A failed transfer hands over no part of a reply: of the ten bytes, not even the nine
        // within the limit.
        EXPECT_EQ(reply.Text, "");
    }
    // The limit itself is still allowed: ten bytes pass with a limit of ten.
    EXPECT_EQ(Fetch({.Url = tenBytes.Url(), .MaxReplyBytes = 10}).Text, "0123456789");
}

TEST(CurlWebClient, RefusesACertificateThatNobodyVouchesFor) {
    const TemporaryFolder folder;
    const std::string key = folder.Path() + "/key", certificate = folder.Path() + "/certificate";
    // With -x509 the certificate is signed by its own key, so no authority stands behind it. With
    // -nodes the key is stored without a passphrase, so the server need not ask for one.
    ASSERT_EQ(Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                       key, "-out", certificate})
                  .Wait(),
              0);
    // Port 0 lets the system pick a free port, so tests that run side by side do not collide. The
    // number has to be read from what the server prints.
    const Process server({"openssl", "s_server", "-accept", "127.0.0.1:0", "-www", "-key", key, "-cert", certificate});
    ASSERT_TRUE(Eventually([&] { return server.Output().find("127.0.0.1:") != std::string::npos; }));
    // One copy is taken, so that the search and the cut below work on the same text even if the
    // server prints more.
    const std::string said = server.Output();

    const WebReply reply =
        Fetch({.Url = "https://127.0.0.1:" + std::to_string(std::stoi(said.substr(said.rfind(':') + 1)))});
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "certificate", reply.Error);
}

TEST(DeviceIdentifier, IsRandomAndKeptInTheDataFolder) {
    const TemporaryFolder folder;
    // The folder a does not exist yet, so the first call has to create it to keep the identifier
    // for the second.
    const std::string first = LoadDeviceIdentifier(folder.Path() + "/a");
    EXPECT_EQ(LoadDeviceIdentifier(folder.Path() + "/a"), first);
    EXPECT_NE(LoadDeviceIdentifier(folder.Path() + "/b"), first);

    // Five characters are too few for an identifier, so a whole one has to come back.
    WriteTestFile(folder.Path() + "/a/device-id", first.substr(0, 5));
    EXPECT_EQ(LoadDeviceIdentifier(folder.Path() + "/a").size(), first.size());
    // /dev/null is no folder and nothing can be created below it. The caller still gets a full
    // identifier, though it cannot be kept.
    EXPECT_EQ(LoadDeviceIdentifier("/dev/null/unwritable").size(), first.size());
}

TEST(DeviceIdentifier, IsWrittenWholeOrNotAtAll) {
    const TemporaryFolder folder;
    WriteTestFile(folder.Path() + "/device-id", "damaged");
    // The lambda ends the FullDisk as soon as the identifier is loaded, so the checks below run
    // with an ordinary disk.
    const std::string identifier = [&] {
        const FullDisk disk;
        return LoadDeviceIdentifier(folder.Path());
    }();
    EXPECT_EQ(identifier.size(), 32u);
    // The damaged file has been moved aside, and since the new one could not be written, its name
    // is left free rather than given to a partial file.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/device-id"));
    EXPECT_EQ(ReadTestFile(folder.Path() + "/device-id.damaged"), "damaged");
    // The moved file is the only entry, so no temporary file is left behind either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(DeviceIdentifier, WhatHoldsNoIdentifierIsKeptUnderANameOfItsOwn) {
    namespace fs = std::filesystem;
    constexpr size_t MaxBytes = 4096;
    // Each function puts something else where the identifier belongs: a folder with a file in it,
    // a link without a target, a file one byte over the limit, and a short text.
    const std::pair<std::function<void(const std::string&)>, std::string> cases[] = {
        {[](const std::string& path) { WriteTestFile(path + "/photo", "the user's"); }, "it is not a regular file"},
        {[](const std::string& path) { fs::create_symlink(path + "-nowhere", path); },
         "it is a link that leads nowhere"},
        {[](const std::string& path) { WriteTestFile(path, std::string(MaxBytes + 1, 'a')); },
         "at 4097 bytes it is too large to be the game's"},
        {[](const std::string& path) { WriteTestFile(path, "damaged"); }, "it holds no identifier"},
    };
    for (const auto& [make, reason] : cases) {
        const TemporaryFolder folder;
        const std::string path = folder.Path() + "/device-id";
        make(path);
        // symlink_status looks at a link itself; status would follow it and find nothing. The type
        // is noted before loading, to be compared with what is kept afterwards.
        const fs::file_status made = fs::symlink_status(path);
        // Capturing has to begin before the load, which prints the message.
        testing::internal::CaptureStderr();
        const std::string identifier = LoadDeviceIdentifier(folder.Path());
        EXPECT_PRED_FORMAT2(testing::IsSubstring, reason + "), and is kept as " + path + ".damaged",
                            testing::internal::GetCapturedStderr());
        EXPECT_EQ(ReadTestFile(path), identifier + '\n') << reason;
        EXPECT_EQ(fs::symlink_status(path + ".damaged").type(), made.type()) << reason;
        // Writing through the dangling link would have created its target, outside the name that
        // belongs to the game.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + "-nowhere"))) << reason;
    }

    const TemporaryFolder folder;
    const std::string identifier = LoadDeviceIdentifier(folder.Path());
    // Line feeds fill the file to exactly 4096 bytes, for 32 characters that is 4064 of them. A
    // file of that size is still read, and the line feeds are not part of the identifier.
    WriteTestFile(folder.Path() + "/device-id", identifier + std::string(MaxBytes - identifier.size(), '\n'));
    EXPECT_EQ(LoadDeviceIdentifier(folder.Path()), identifier);
}

TEST(Typeface, MeasuresAndKerns) {
    // Neither call takes a font size, so the bounds below hold for text of any size.
    Typeface typeface;
    EXPECT_GT(typeface.Advance('W', FontWeight::Bold), 2 * typeface.Advance('i', FontWeight::Bold));
    EXPECT_LT(typeface.Kerning('A', 'V', FontWeight::Bold), -0.01f);
    EXPECT_NEAR(typeface.Kerning('H', 'H', FontWeight::Bold), 0, 0.003f);
}

TEST(Typeface, DrawsWhatQuicksandLacksFromAWiderFace) {
    Typeface typeface;
    // Private use: no face has it, and Quicksand draws its sign for a missing character.
    const Typeface::Glyph missing = typeface.Rasterize(U'\uE000', FontWeight::Regular, 40);
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Medium, FontWeight::Bold}) {
        for (const char32_t character : {U'✓', U'Ω', U'Ж', U'λ'}) {
            const Typeface::Glyph glyph = typeface.Rasterize(character, weight, 40);
            SCOPED_TRACE(fmt::format("U+{:04X} {}", static_cast<uint32_t>(character), NameOf(weight)));
            EXPECT_GT(glyph.Picture.Width, 4);
            // A character that no face has would get the same picture as the private one, so a
            // size above zero would prove nothing by itself.
            EXPECT_TRUE(glyph.Picture.Pixels != missing.Picture.Pixels) << "not the sign for a missing one";
            EXPECT_GT(typeface.Advance(character, weight), 0.3f);
            // The A and the character come from different faces, which have no kerning pair in
            // common, so the value is exactly 0.
            EXPECT_EQ(typeface.Kerning('A', character, weight), 0);
        }
    }
}

TEST(FramePacer, HoldsTheRateOnAnyDisplay) {
    // A display at 75 would show 750 frames in ten seconds if it alone set the pace; the pacer has
    // to bring that down to 600.
    for (const int refreshRate : {60, 75, 144, 1000}) {
        const FramePacer::Clock::time_point start;
        const auto refresh = FramePacer::Clock::duration(1s) / refreshRate;
        FramePacer pacer(start);
        int frames = 0;
        for (auto now = start; now < start + 10s; ++frames) {
            pacer.BeginFrame(now);
            // Drawing takes 3 ms, and the frame appears at the next refresh after that. At 144 a
            // refresh lasts 6.94 ms: a frame begun at 16.67 ms is ready at 19.67, two whole
            // refreshes have passed, and it is shown at the third, 20.83.
            const auto shown = start + ((now - start + 3ms) / refresh + 1) * refresh;
            // The next frame waits for both the display and the pacer, whichever is later.
            now = std::max(shown, pacer.ScheduleNext(60));
        }
        EXPECT_NEAR(frames, 600, 1) << refreshRate;
    }
}

TEST(FramePacer, NeitherLeapsNorRushesAfterAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // Five seconds have passed, but the frame is told of a tenth at most, so the game does not
    // leap ahead.
    EXPECT_FLOAT_EQ(pacer.BeginFrame(start + 5s), 0.1f);
    // At 50 frames a second the next is due 20 ms after the late one. The 250 that were missed are
    // not made up for.
    EXPECT_EQ(pacer.ScheduleNext(50), start + 5s + 20ms);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(start + 5s + 20ms), 0.02f);
}

TEST(InputEvents, AFingerAndTheLeftButtonAreTouchesOnTheLetterboxedScreen) {
    // The window's height sets the scale, 480 / 960 = 0.5. The picture is 270 wide, which leaves a
    // bar of (1000 - 270) / 2 = 365 on either side.
    const Letterbox halfSize{.Screen = {540, 960}, .Window = {1000, 480}};
    // SDL gives a finger's place as a fraction of the window, so 0.5 and 0.25 are the mouse's 500
    // and 120. On the screen that is (500 - 365) / 0.5 = 270 and, counted from the bottom, (480 -
    // 120) / 0.5 = 720. The release at 0, 480 becomes -730, 0: a place on the bar is not clamped.
    const std::pair<SDL_Event, SDL_Event> taps[] = {
        {{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 500, .y = 120}},
         {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 0, .y = 480}}},
        {{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}}, {.tfinger = {.type = SDL_FINGERUP, .y = 1}}}};
    for (const auto& [press, release] : taps) {
        Input input;
        ReportInputEvent(press, halfSize, input);
        ReportInputEvent(release, halfSize, input);
        // Both events are reported before the first frame begins, yet the touch begins in one
        // frame and ends in the next, so a quick tap is not lost.
        for (const auto& expected : {std::pair(TouchPhase::Began, Vector2(270, 720)), {TouchPhase::Ended, {-730, 0}}}) {
            input.BeginFrame();
            // The next line reads the first touch, so the test has to stop here if there is none.
            ASSERT_EQ(input.Touches().size(), 1u);
            EXPECT_EQ(std::pair(input.Touches()[0].Phase, input.Touches()[0].Position), expected);
        }
    }
}

}  // namespace
