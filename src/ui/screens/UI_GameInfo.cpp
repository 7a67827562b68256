/*
 * Builds the credits list when the screen opens and takes it down again when it closes. The title
 * and footer are single objects that move into the scroll content for a visit and back to their
 * own parent afterwards, while the section widgets between them are created and destroyed each
 * time. Initialize has to run first, since it records that parent. The privacy button opens a web
 * page, or shows a message when there is no network.
 */
#include "ui/screens/UI_GameInfo.h"

#include <fmt/core.h>

#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"
#include "foundation/device/PelmorNetworkHelper.h"
#include "foundation/log/PelmorLog.h"
#include "foundation/nativeui/PelmorOSWebViewManager.h"
#include "foundation/versions/BuildInfo.h"
#include "ui/framework/UIExtensions.h"
#include "ui/screens/Credits.h"
#include "ui/screens/TL_UIManager.h"

using namespace Pelmor::Utilities;
using UIExtensions::HasFromTemplate;

namespace {

// A missing object is skipped, so a template without one of the texts still shows the rest.
void SetTextOn(const GameObject* object, std::string_view value) {
    if (object) UIExtensions::SetText(object->GetComponent<UI::Text>(), value);
}

}  // namespace

// The three pieces are joined at compile time, so the macro must expand to a string literal. The
// string itself is built during static initialisation, so other static initialisers should not
// read it.
const std::string UI_GameInfo::_PrivacyPolicyURLDefault =
    "https://" TIDELINE_PRIVACY_HOST "/privacy/privacy-policy-app.html";

void UI_GameInfo::Initialize(UIManager&) {
    ScreenName = "UI_GameInfo";
    SetTextOn(_AppVersion, fmt::format("Version: {}", BuildInfo::Instance().AppVersion.ToString()));
    const bool hasTitle = HasFromTemplate(_CreditsTitle, *this, "_CreditsTitle");
    const bool hasFooter = HasFromTemplate(_CreditsFooter, *this, "_CreditsFooter");
    // Either end can supply the parent, the title being preferred. Both return to this one object,
    // so they are expected to share it.
    if (hasTitle || hasFooter) {
        _CreditsTitleFooterParent = (hasTitle ? _CreditsTitle : _CreditsFooter)->Object().Parent();
    }
    if (HasFromTemplate(_CreditsSection, *this, "_CreditsSection")) {
        HasFromTemplate(_CreditsSection->Content, *this, "_CreditsSection.Content");
    }
}

void UI_GameInfo::OnActive() {
    TL_Menu::OnActive();
    BindBack(_Back);
    Bind(_Privacy, {this, &UI_GameInfo::OnPrivacy});
    BuildCredits();
}

void UI_GameInfo::OnInactive() {
    // Destroys from the back and drops each reference at once, leaving the list empty for the next
    // BuildCredits.
    for (; !_CreditWidgets.empty(); _CreditWidgets.pop_back()) _CreditWidgets.back()->Destroy();
    MoveCreditsEnd(_CreditsTitle, _CreditsTitleFooterParent);
    MoveCreditsEnd(_CreditsFooter, _CreditsTitleFooterParent);
    TL_Menu::OnInactive();
}

// The order of the steps makes the order on screen: title at index 0, then the sections, then the
// footer. Without scroll content nothing moves, and the title and footer stay with their parent.
void UI_GameInfo::BuildCredits() {
    GameObject* const content =
        _CreditsSection && _CreditsSection->Content ? &_CreditsSection->Content->Object() : nullptr;
    if (!content) return;
    MoveCreditsEnd(_CreditsTitle, content);
    if (_CreditsTitle) _CreditsTitle->Object().SetSiblingIndex(0);
    for (const CreditsSection& section : LoadCredits()) AddSection(section, *content);
    MoveCreditsEnd(_CreditsFooter, content);
    _CreditsSection->SetOffset(0);
}

// Only under a parent: a title or footer without one would become a root object, outside every canvas.
void UI_GameInfo::MoveCreditsEnd(UI::RectTransform* end, GameObject* parent) {
    if (end && parent) end->Object().SetParent(parent);
}

void UI_GameInfo::AddSection(const CreditsSection& section, GameObject& content) {
    if (!_CreditWidget) return;
    std::string names;
    // Each name ends its own line, the last one too: "A" and "B" give "A\nB\n".
    for (const std::string& name : section.People) names += name + '\n';

    GameObject& widget = _CreditWidget->Instantiate(&content);
    SetTextOn(widget.FindChild("Position"), Utf8::ToUpper(section.Group));
    SetTextOn(widget.FindChild("People"), names);
    _CreditWidgets.push_back(&widget);
}

void UI_GameInfo::OnPrivacy() {
    if (!PelmorNetworkHelper::CheckNetworkStatus()) {
        if (TL_UIManager* menus = Manager()) menus->ShowButton(_GenericErrorTitle, _GenericErrorBody, "Ok", nullptr);
        return;
    }
    PelmorLog::ForceLog(_LogChannel, "Attempting to open privacy policy at URL: {0}", _PrivacyPolicyURLDefault);
    PelmorOSWebViewManager::ShowWebPage(_PrivacyPolicyURLDefault, false);
}
