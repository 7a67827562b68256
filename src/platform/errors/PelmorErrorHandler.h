#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/ErrorCodes.h"

/// Turns error codes into texts for the user, from the resource "Config/ErrorCodes", and shows them in native alerts.
namespace PelmorErrorHandler {

void Initialize();

/// The code's own text, else its group's, else that of code 0, with references to other codes ("<5000>") filled in.
/// `usedCodes` are those whose texts are being filled in around this one.
std::string GetErrorString(int code, std::vector<int> usedCodes = {});
std::string GetTitleString(int code);

/// An alert that the user can dismiss. The argument takes the place of "{0}" in the text.
void ContinueError(int code);
void ContinueError(int code, std::string_view stringArg);
/// An analytics event, and an alert that stays.
void FatalError(int code);

std::string GetUserID();

}  // namespace PelmorErrorHandler
