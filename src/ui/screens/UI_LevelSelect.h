#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/ScrollView.h"
#include "ui/screens/TL_Menu.h"

class UI_ItemWidget;

/// Lists the levels of the manifest, afresh for each visit. One may be chosen in a visit, and starts loading at once.
class UI_LevelSelect : public TL_Menu {
public:
    void Initialize(UIManager& manager) override;
    void OnActive(UIManager& manager) override;
    void Hide() override;

    void Fields(auto& field) {
        TL_Menu::Fields(field);
        field("_LevelWidget", _LevelWidget);
        field("_LevelView", _LevelView);
        field("_Back", _Back);
    }

private:
    void AddEntry(int uid, std::string_view name);
    /// An entry whose name no atlas knows keeps the template's picture.
    void ShowEmblem(const GameObject& entry) const;
    void DestroyEntries();
    void OnLevelSelect(int id);
    /// The selected entry is the one whose button cannot be pressed.
    void Select(int id);

    Asset<ObjectTemplate> _LevelWidget;
    Ref<UI::ScrollView> _LevelView;
    Ref<UI::Button> _Back;
    std::vector<Ref<UI_ItemWidget>> _LevelWidgets;
    Ref<UI_ItemWidget> _Selected;
    bool _NewLevelSelected = false;
};
