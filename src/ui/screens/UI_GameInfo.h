#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/ScrollView.h"
#include "ui/screens/TL_Menu.h"

struct CreditsSection;

/// Tells how to play, and shows the credits, the version and the way to the privacy policy. The credits are read
/// afresh for each visit.
class UI_GameInfo : public TL_Menu {
public:
    using TL_Menu::OnActive;
    using TL_Menu::OnInactive;

    void Initialize(UIManager& manager) override;
    void OnActive() override;
    void OnInactive() override;

    void Fields(auto& field) {
        TL_Menu::Fields(field);
        field("_Back", _Back);
        field("_Privacy", _Privacy);
        field("_CreditsSection", _CreditsSection);
        field("_CreditWidget", _CreditWidget);
        field("_AppVersion", _AppVersion);
        field("_CreditsTitle", _CreditsTitle);
        field("_CreditsFooter", _CreditsFooter);
    }

private:
    static constexpr std::string_view _LogChannel = "UI_GameInfo";
    static constexpr std::string_view _GenericErrorTitle = "Error";
    static constexpr std::string_view _GenericErrorBody = "Network unavailable, please try again later.";
    static const std::string _PrivacyPolicyURLDefault;

    void BuildCredits();
    void AddSection(const CreditsSection& section, GameObject& content);
    static void MoveCreditsEnd(UI::RectTransform* end, GameObject* parent);
    void OnPrivacy();

    Ref<UI::Button> _Back, _Privacy;
    Ref<UI::ScrollView> _CreditsSection;
    Asset<ObjectTemplate> _CreditWidget;  ///< Has the texts "Position" and "People".
    Ref<GameObject> _AppVersion;
    Ref<UI::RectTransform> _CreditsTitle, _CreditsFooter;
    std::vector<Ref<GameObject>> _CreditWidgets;
    Ref<GameObject> _CreditsTitleFooterParent;  ///< Holds those two while the screen is closed.
};
