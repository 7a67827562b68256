#pragma once

#include <string>
#include <vector>

/// One heading of the credits, with the names under it.
struct CreditsSection {
    std::string Group;
    std::vector<std::string> People;
};

/// Reads "Config/credits". A file that is missing or cannot be read has no sections.
std::vector<CreditsSection> LoadCredits();
