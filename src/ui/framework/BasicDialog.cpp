/*
 * Runs one dialog object through its cycle. Show stores labels and actions, and Open fills in the
 * texts, picks the buttons and raises the manager's blocker. A press goes through Choose, which
 * ends in Reset.
 */
#include "ui/framework/BasicDialog.h"

#include "engine/ui/Text.h"
#include "ui/framework/UIExtensions.h"
#include "ui/framework/UIManager.h"

namespace Pelmor::KGUI {

using namespace UIExtensions;

void BasicDialog::Initialize(UIManager& manager) {
    _Mgr = &manager;
    SetOnClick(_Button1, {this, &BasicDialog::OnButton1});
    SetOnClick(_Button2, {this, &BasicDialog::OnButton2});
    SetOnClick(_Button3, {this, &BasicDialog::OnButton3});
    // Starts closed through Hide rather than Reset, which would also call the manager about the
    // blocker.
    Hide();
}

void BasicDialog::Show(std::string_view title, std::string_view text, std::string_view label, const Action& action) {
    SetText(_Button2Text, label);
    _Button2Action = action;
    Open(title, text, false);
}

void BasicDialog::Show(std::string_view title, std::string_view text, std::string_view leftLabel,
                       const Action& leftAction, std::string_view rightLabel, const Action& rightAction) {
    SetText(_Button1Text, leftLabel);
    SetText(_Button3Text, rightLabel);
    _Button1Action = leftAction;
    _Button3Action = rightAction;
    Open(title, text, true);
}

void BasicDialog::Reset() {
    _Mgr->ShowFullScreenBlocker(false);
    // Emptied so that no action outlives the dialog it was given for.
    _Button1Action = _Button2Action = _Button3Action = nullptr;
    Hide();
}

// Looks at the object's own flag, not at whether its parents are active.
bool BasicDialog::IsOpen() const { return Object().ActiveSelf(); }

void BasicDialog::SetTitle(std::string_view text) { SetText(_Title, text); }

void BasicDialog::SetBody(std::string_view text) { SetText(_Body, text); }

void BasicDialog::Open(std::string_view title, std::string_view text, bool hasTwoButtons) {
    SetTitle(title);
    SetBody(text);
    // One choice uses the centre button alone; two use the outer pair.
    SetActive(_Button1, hasTwoButtons);
    SetActive(_Button2, !hasTwoButtons);
    SetActive(_Button3, hasTwoButtons);
    Show();
    _Mgr->ShowFullScreenBlocker(true);
    // Comes after the blocker call, so that the dialog ends up last among its siblings even if
    // that call reorders them.
    Object().SetAsLastSibling();
}

// The action is a copy, since it may replace the stored one while it runs.
void BasicDialog::Choose(Action action) {
    // An empty action is allowed, and the button then just closes the dialog.
    if (action) action();
    Reset();
}

}  // namespace Pelmor::KGUI
