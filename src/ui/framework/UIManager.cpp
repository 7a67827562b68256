/*
 * Runs a stack of menus chosen by UID. A show, push or pop request starts a routine that waits for
 * the end of the frame and then calls the private method that alters the stack. Those methods tie
 * the input blocker and the OnActive and OnInactive calls to the top of the stack, while Show and
 * Hide go with entering and leaving it. Initialize has to run first, since it fills in the menu
 * instances that requests use.
 */
#include "ui/framework/UIManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/input/InputManager.h"
#include "app/input/InputRegion.h"
#include "engine/core/Console.h"
#include "foundation/log/PelmorAssert.h"
#include "ui/framework/UIExtensions.h"

namespace Pelmor::KGUI {

void UIManager::Initialize(InputManager* input) {
    _Canvas = Object().GetComponent<UI::Canvas>();
    _InputMgr = input;
    if (_InputMgr && _PelmorInputFullScreenBlocker) {
        _InputMgr->RegisterBlockedInput(_PelmorInputFullScreenBlocker);
        _PelmorInputFullScreenBlocker->SetBlocking(false);
        UIExtensions::SetActive(_PelmorInputFullScreenBlocker, false);
    }
    Object().SetActive(true);
    for (size_t i = 0; i < _Menus.size(); ++i) InitializeRow(_Menus[i], i);
    Reset();
    if (_Dialog) _Dialog->Initialize(*this);
}

// A row that fails keeps a null Instance and stays in the table. Without a widget both assertions
// fire, because the cast of a null pointer is null too.
void UIManager::InitializeRow(MenuMap& row, size_t index) {
    const std::string name = row.Menu ? row.Menu->Name() : "";
    row.Widget = row.Menu ? row.Menu->GetComponent<BaseWidget>() : nullptr;
    if (!row.Widget) {
        PelmorAssert::Code(
            fmt::format("Menu item {} ({}) does not have Pelmor.KGUI.BaseWidget component", name, index));
    }
    row.Instance = dynamic_cast<Menu*>(row.Widget.Get());
    if (!row.Instance) {
        PelmorAssert::Code(fmt::format("Widget {} ({}) is not Pelmor.KGUI.Menu component", name, index));
        return;
    }
    row.Menu->SetActive(true);
    row.Instance->Initialize(*this);
    row.Menu->SetActive(false);
}

void UIManager::Reset() {
    // Emptying the stack comes first, so that its menus are told to hide before their objects are
    // switched off. Requests already waiting are not cancelled.
    ResetStack();
    for (const MenuMap& row : _Menus) {
        if (row.Menu) row.Menu->SetActive(false);
    }
}

BaseWidget* UIManager::ShowMenu(std::string_view uid) { return Request(&UIManager::ReplaceStack, uid); }

BaseWidget* UIManager::PushMenu(std::string_view uid) { return Request(&UIManager::Push, uid); }

void UIManager::PopActive() { StartRoutine(AtEndOfFrame(&UIManager::Pop, nullptr)); }

bool UIManager::IsActive(std::string_view uid) const {
    const auto isOnTop = [&](const MenuMap& row) {
        return row.UID == uid && row.Instance.Get() == _Stack.back().Get();
    };
    // The emptiness test must stay in front: the lambda reads the top of the stack.
    return !_Stack.empty() && std::any_of(_Menus.begin(), _Menus.end(), isOnTop);
}

std::string_view UIManager::ActiveUID() const {
    if (_Stack.empty()) return {};
    for (const MenuMap& row : _Menus) {
        if (row.Instance.Get() == _Stack.back().Get()) return row.UID;
    }
    return {};
}

std::vector<Menu*> UIManager::AllMenus() const {
    std::vector<Menu*> menus;
    for (const MenuMap& row : _Menus) menus.push_back(row.Instance);
    return menus;
}

void UIManager::ShowFullScreenBlocker(bool show) {
    UIExtensions::SetActive(_PelmorInputFullScreenBlocker, show);
    ActivateFullScreenBlocker(show);
}

void UIManager::ActivateFullScreenBlocker(bool activate) {
    InputRegion* const blocker = _PelmorInputFullScreenBlocker;
    if (!blocker) {
        PelmorAssert::Code("FullScreenBlocker is null");
        return;
    }
    blocker->SetBlocking(activate);
    if (_InputMgr) activate ? _InputMgr->RegisterBlockedInput(blocker) : _InputMgr->UnRegisterBlockedInput(blocker);
}

void UIManager::ShowButton(std::string_view title, std::string_view text, std::string_view leftLabel,
                           const Delegate<void()>& leftAction, std::string_view rightLabel,
                           const Delegate<void()>& rightAction) {
    if (!_Dialog) return;
    if (rightAction) {
        _Dialog->Show(title, text, leftLabel, leftAction, rightLabel, rightAction);
    } else {
        _Dialog->Show(title, text, leftLabel, leftAction);
    }
}

void UIManager::ShowUI(bool show) {
    if (auto* canvas = Object().GetComponent<UI::Canvas>()) canvas->SetEnabled(show);
}

Asset<UI::Sprite> UIManager::GetSpriteFromAtlas(std::string_view name) const {
    for (const Asset<UI::SpriteAtlas>& atlas : SpriteAtlases) {
        if (Asset<UI::Sprite> sprite = atlas ? atlas->GetSprite(name) : nullptr) return sprite;
    }
    Console::Info(fmt::format("Couldn't find sprite in atlas: {}", name));
    return nullptr;
}

const UIManager::MenuMap* UIManager::FindRow(std::string_view uid) const {
    const auto row = std::find_if(_Menus.begin(), _Menus.end(), [uid](const MenuMap& map) { return map.UID == uid; });
    return row == _Menus.end() ? nullptr : &*row;
}

// An unknown UID starts no routine. A known row without an instance does, and the change itself
// then deals with the null menu.
BaseWidget* UIManager::Request(Change change, std::string_view uid) {
    const MenuMap* row = FindRow(uid);
    if (!row) return nullptr;
    StartRoutine(AtEndOfFrame(change, row->Instance));
    return row->Instance;
}

Routine UIManager::AtEndOfFrame(Change change, Ref<Menu> menu) {
    // A count rather than a flag, as several requests can wait in one frame. It drops before the
    // change runs, so the OnActive and OnInactive calls that the change makes do not find it still
    // pending.
    ++_PendingChanges;
    co_await EndOfFrame{};
    --_PendingChanges;
    (this->*change)(menu);
}

void UIManager::ReplaceStack(Menu* menu) {
    // Refused before the reset, so a null menu leaves the present stack as it is.
    if (!menu) {
        PelmorAssert::Code("ShowMenu with null menu!");
        return;
    }
    ResetStack();
    Push(menu);
}

// The covered menu becomes inactive but is not hidden. With A on the stack, pushing B calls
// A.OnInactive, B.Show and B.OnActive; the later pop calls B.OnInactive, B.Hide and A.OnActive,
// with no second A.Show.
void UIManager::Push(Menu* menu) {
    if (!menu) return;
    if (!_Stack.empty()) {
        Menu& covered = *_Stack.back();
        covered.OnInactive(*this);
        if (_InputMgr) _InputMgr->RemoveInputBlocker(&covered);
    }
    _Stack.push_back(menu);
    menu->Show();
    Activate(*menu);
}

void UIManager::Pop(Menu*) {
    if (_Stack.empty()) return;
    Menu& top = *_Stack.back();
    // Removed before the calls that follow, so that code they run sees the stack without this
    // menu.
    _Stack.pop_back();
    Deactivate(top);
    top.Hide();
    if (!_Stack.empty()) Activate(*_Stack.back());
}

void UIManager::ResetStack() {
    // The top alone needs this, since Push made the others inactive when it covered them.
    if (!_Stack.empty()) Deactivate(*_Stack.back());
    while (!_Stack.empty()) {
        Menu& top = *_Stack.back();
        _Stack.pop_back();
        top.Hide();
    }
}

void UIManager::Activate(Menu& menu) {
    if (_InputMgr) _InputMgr->AddInputBlocker(&menu);
    menu.OnActive(*this);
}

void UIManager::Deactivate(Menu& menu) {
    if (_InputMgr) _InputMgr->RemoveInputBlocker(&menu);
    menu.OnInactive(*this);
}

}  // namespace Pelmor::KGUI
