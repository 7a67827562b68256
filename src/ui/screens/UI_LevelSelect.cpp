/*
 * Fills a scroll list with one entry for each level the manifest marks as shown, and passes the
 * player's choice to the game. Entries live from OnActive to Hide, and _Selected points into the
 * same set, so both are cleared together. The button of the selected entry is disabled, which
 * marks it and stops it from being pressed again.
 */
#include "ui/screens/UI_LevelSelect.h"

#include <fmt/core.h>

#include "app/GlobalData.h"
#include "app/MainController.h"
#include "engine/scene/GameObject.h"
#include "foundation/log/PelmorAssert.h"
#include "game/levels/LevelManager.h"
#include "ui/framework/UIExtensions.h"
#include "ui/screens/TL_UIManager.h"
#include "ui/widgets/UI_ItemWidget.h"

namespace {

// Accepts null because nothing is selected when Select first runs after a rebuild.
void SetInteractable(const UI_ItemWidget* entry, bool interactable) {
    if (entry && entry->Button()) entry->Button()->Interactable = interactable;
}

}  // namespace

void UI_LevelSelect::Initialize(UIManager&) {
    _Selected = nullptr;
    ScreenName = "UI_LevelSelect";
    PelmorAssert::Code(_LevelWidget != nullptr, "Level Select MUST have a item widget");
    PelmorAssert::Code(_Back != nullptr, "Level Select MUST have back button");
    // The content is looked up only once the view is known to exist, since it is reached through
    // the view.
    if (UIExtensions::HasFromTemplate(_LevelView, *this, "_LevelView")) {
        UIExtensions::HasFromTemplate(_LevelView->Content, *this, "_LevelView.Content");
    }
    BindBack(_Back);
}

void UI_LevelSelect::OnActive(UIManager& manager) {
    TL_Menu::OnActive(manager);
    // Allows one new choice for this visit; OnLevelSelect sets it again.
    _NewLevelSelected = false;
    if (!_LevelWidget || !_LevelView || !_LevelView->Content) return;

    // Clears what may be left from an earlier activation, so that no level is listed twice.
    DestroyEntries();
    for (const LevelManager::LevelInfo& level : GlobalData::Singletons().LevelMgr->Manifest().Levels) {
        if (level.Show) AddEntry(level.UID, level.DisplayName);
    }
    Select(Game().SelectedLevel());
}

void UI_LevelSelect::Hide() {
    DestroyEntries();
    TL_Menu::Hide();
}

void UI_LevelSelect::AddEntry(int uid, std::string_view name) {
    GameObject& object = _LevelWidget->Instantiate(&_LevelView->Content->Object());
    // The name is also the key for the picture: level 7 becomes "Level7", which ShowEmblem looks
    // up in the atlas. It must therefore be set before that call.
    object.SetName(fmt::format("Level{}", uid));
    auto* const entry = object.GetComponent<UI_ItemWidget>();
    if (!entry) {
        PelmorAssert::Code("Level Select Widget must have UI_ItemWidget");
        // An object without the widget never enters _LevelWidgets, so the loops over that list
        // need no null check.
        object.DestroyImmediately();
        return;
    }
    entry->Initialize(uid, {this, &UI_LevelSelect::OnLevelSelect});
    PelmorAssert::Code(entry->Text() != nullptr, "Level Select Widget must have Text");
    PelmorAssert::Code(entry->Button() != nullptr, "Level Select Widget must have Button");
    UIExtensions::SetText(entry->Text(), name);
    SetInteractable(entry, true);
    ShowEmblem(object);
    _LevelWidgets.push_back(entry);
}

void UI_LevelSelect::ShowEmblem(const GameObject& entry) const {
    const GameObject* const child = entry.FindChild("Emblem");
    auto* const image = child ? child->GetComponent<UI::Image>() : nullptr;
    if (!image) return;
    const TL_UIManager* const menus = Manager();
    if (const Asset<UI::Sprite> emblem = menus ? menus->GetSpriteFromAtlas(entry.Name()) : nullptr) {
        image->Picture = emblem;
    }
}

void UI_LevelSelect::DestroyEntries() {
    // Cleared first, as it would otherwise refer to an entry that is being destroyed.
    _Selected = nullptr;
    for (; !_LevelWidgets.empty(); _LevelWidgets.pop_back()) _LevelWidgets.back()->Object().Destroy();
}

void UI_LevelSelect::OnLevelSelect(int id) {
    // Further presses in the same visit are dropped, so SetLevel is called at most once between
    // two activations.
    if (_NewLevelSelected) return;
    Game().SetLevel(id);
    Select(id);
    _NewLevelSelected = true;
}

// Going from level 2 to level 3 enables entry 2 and then disables entry 3. The order also matters
// when the entry is already selected: it is enabled, then disabled, and ends up disabled. An id
// that matches no entry leaves the selection alone.
void UI_LevelSelect::Select(int id) {
    for (UI_ItemWidget* entry : _LevelWidgets) {
        if (entry->ID() != id) continue;
        SetInteractable(_Selected, true);
        SetInteractable(entry, false);
        _Selected = entry;
    }
}
