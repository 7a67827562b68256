/*
 * Names the known events as string constants and offers a switch for each. EnableEvent changes one
 * event and ConfigureEvents applies a whole list, while EventEnabled tells the result. The
 * switches are shared by all callers within a run.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

/// The events that analytics knows, and which of them are switched off. No other event is ever sent.
namespace AnalyticsEvents {

inline constexpr std::string_view LogChannel = "AnalyticsEvents";

// The texts, not the C++ names, are matched against a configuration's list. If a text changes, a
// list that still has the old one switches the event off.
inline constexpr std::string_view TestEvent = "TestEvent";
inline constexpr std::string_view Initialize = "Initialize";
inline constexpr std::string_view DelayedInitialize = "DelayedInitialize";
inline constexpr std::string_view NewInstall = "NewInstall";
inline constexpr std::string_view NewUpdate = "NewUpdate";
// Here the text differs from the constant's name: a list has to say
// "LaunchedFromLocalNotification", and "LocalNotify" would not be recognised.
inline constexpr std::string_view LocalNotify = "LaunchedFromLocalNotification";
inline constexpr std::string_view Attributes = "Attributes";
inline constexpr std::string_view Metrics = "Metrics";
inline constexpr std::string_view ApplicationPause = "ApplicationPause";
inline constexpr std::string_view ApplicationResume = "ApplicationResume";
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view InterstitialAdAvailable = "InterstitialAdAvailable";
inline constexpr std::string_view InterstitialAdClicked = "InterstitialAdClicked";
inline constexpr std::string_view InterstitialAdDismiss = "InterstitialAdDismiss";
inline constexpr std::string_view InterstitialAdFailed = "InterstitialAdFailed";
inline constexpr std::string_view InterstitialAdFetch = "InterstitialAdFetch";
inline constexpr std::string_view InterstitialAdOpened = "InterstitialAdOpened";
// The capital A counts, since names are matched exactly.
inline constexpr std::string_view InterstitialAdUnAvailable = "InterstitialAdUnAvailable";
inline constexpr std::string_view InterstitialAdFailedToReceive = "InterstitialAdFailedToReceive";
inline constexpr std::string_view VideoAdAvailable = "VideoAdAvailable";
inline constexpr std::string_view VideoAdClicked = "VideoAdClicked";
inline constexpr std::string_view VideoAdComplete = "VideoAdComplete";
inline constexpr std::string_view VideoAdDismiss = "VideoAdDismiss";
inline constexpr std::string_view VideoAdFailed = "VideoAdFailed";
inline constexpr std::string_view VideoAdOpened = "VideoAdOpened";
inline constexpr std::string_view VideoAdUnAvailable = "VideoAdUnAvailable";
inline constexpr std::string_view PlayerInfo = "PlayerInfo";
inline constexpr std::string_view LevelStart = "LevelStart";
inline constexpr std::string_view ContinueScreen = "ContinueScreen";
inline constexpr std::string_view LevelEnd = "LevelEnd";
inline constexpr std::string_view SpeedUp = "SpeedUp";
inline constexpr std::string_view SpeedNormal = "SpeedNormal";

// True for any name in the table, whether or not it is switched on.
bool EventExists(std::string_view event);
// False for an unknown name as well as for one that is switched off.
bool EventEnabled(std::string_view event);
// Switching on only undoes an earlier switching off; it cannot make an unknown name valid.
// Repeating a call changes nothing.
void EnableEvent(std::string_view event, bool enable);
/// Switches off every event that the list does not name. It switches none on.
void ConfigureEvents(std::span<const std::string> enabledEvents);

}  // namespace AnalyticsEvents
