#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/BasicDialog.h"
#include "ui/framework/Menu.h"

namespace Pelmor::KGUI {

/// The root of the user interface: the table of menus, the stack of those in use, the modal dialog and the full-screen
/// blocker. Changes to the stack are carried out at the end of the frame, in the order of their requests.
class UIManager : public Component {
public:
    /// One row of the menu table.
    struct MenuMap {
        std::string UID;
        Ref<GameObject> Menu;
        Ref<BaseWidget> Widget;
        Ref<KGUI::Menu> Instance;

        void Fields(auto& field) {
            field("UID", UID);
            field("Menu", Menu);
        }
    };

    virtual void Initialize(InputManager* input);
    void Reset();

    /// Makes the menu the stack's only element. It is returned at once, for the caller to set up; none for an unknown
    /// UID.
    BaseWidget* ShowMenu(std::string_view uid);
    BaseWidget* PushMenu(std::string_view uid);
    void PopActive();

    template <class T>
    T* ShowMenu(std::string_view uid) {
        return dynamic_cast<T*>(ShowMenu(uid));
    }
    template <class T>
    T* PushMenu(std::string_view uid) {
        return dynamic_cast<T*>(PushMenu(uid));
    }
    template <class T>
    T* GetMenu(std::string_view uid) const {
        const MenuMap* row = FindRow(uid);
        return row && row->Menu ? row->Menu->GetComponent<T>() : nullptr;
    }

    /// Whether that menu is on top.
    bool IsActive(std::string_view uid) const;
    /// That of the menu on top; empty for an empty stack.
    std::string_view ActiveUID() const;
    bool HasStack() const { return _Stack.size() > 1; }
    /// A change of the stack waits for the end of the frame.
    bool IsChanging() const { return _PendingChanges > 0; }
    std::vector<Menu*> AllMenus() const;

    void ShowFullScreenBlocker(bool show);
    /// Blocks the game's touches without showing or hiding anything.
    void ActivateFullScreenBlocker(bool activate);
    /// Opens the dialog; without a right action it has one button, in the centre.
    void ShowButton(std::string_view title, std::string_view text, std::string_view leftLabel,
                    const Delegate<void()>& leftAction, std::string_view rightLabel = {},
                    const Delegate<void()>& rightAction = {});
    void ShowUI(bool show);
    Asset<UI::Sprite> GetSpriteFromAtlas(std::string_view name) const;

    UI::Canvas* Canvas() const { return _Canvas; }
    BasicDialog* Dialog() const { return _Dialog; }
    InputManager* GetGameInput() const { return _InputMgr; }
    bool Logging() const { return _VerboseLogging; }
    void SetLogging(bool verbose) { _VerboseLogging = verbose; }

    void Fields(auto& field) {
        field("_Menus", _Menus);
        field("_PelmorInputFullScreenBlocker", _PelmorInputFullScreenBlocker);
        field("_Dialog", _Dialog);
        field("SpriteAtlases", SpriteAtlases);
    }

    std::vector<Asset<UI::SpriteAtlas>> SpriteAtlases;

protected:
    static constexpr std::string_view _LogChannel = "UIMANAGER";

private:
    using Change = void (UIManager::*)(Menu*);

    const MenuMap* FindRow(std::string_view uid) const;
    void InitializeRow(MenuMap& row, size_t index);

    BaseWidget* Request(Change change, std::string_view uid);
    Routine AtEndOfFrame(Change change, Ref<Menu> menu);
    void ReplaceStack(Menu* menu);
    void Push(Menu* menu);
    void Pop(Menu*);
    void ResetStack();
    void Activate(Menu& menu);
    void Deactivate(Menu& menu);

    std::vector<MenuMap> _Menus;
    Ref<InputRegion> _PelmorInputFullScreenBlocker;
    Ref<BasicDialog> _Dialog;
    std::vector<Ref<Menu>> _Stack;  ///< The last is the top.
    Ref<UI::Canvas> _Canvas;
    InputManager* _InputMgr = nullptr;
    bool _VerboseLogging = false;
    int _PendingChanges = 0;
};

}  // namespace Pelmor::KGUI
