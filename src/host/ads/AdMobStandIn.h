#pragma once

/// An AdMob SDK that loads placeholders, and reports on a thread of its own or inside the call that causes the report.
void InstallAdMobSdk(bool hasOwnThread);
