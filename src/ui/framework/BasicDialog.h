/*
 * Declares a dialog that is reused: each Show with texts overwrites those of the one before.
 * Initialize must come first, since it wires the buttons and stores the manager that opening and
 * closing rely on. The inherited Show and Hide switch only the object, leaving texts, actions and
 * blocker alone.
 */
#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/Controls.h"
#include "ui/framework/BaseWidget.h"

namespace Pelmor::KGUI {

class UIManager;

/// The modal dialog: a title, a text, and one button or two. A press runs that button's action and then closes it.
class BasicDialog : public BaseWidget {
public:
    using Action = Delegate<void()>;
    using BaseWidget::Show;

    void Initialize(UIManager& manager);

    void Show(std::string_view title, std::string_view text, std::string_view label, const Action& action);
    // The left choice goes to button 1 and the right one to button 3.
    void Show(std::string_view title, std::string_view text, std::string_view leftLabel, const Action& leftAction,
              std::string_view rightLabel, const Action& rightAction);
    /// Closes it.
    void Reset();
    bool IsOpen() const;

    // Changes the text alone, so it can be used while the dialog is open.
    void SetTitle(std::string_view text);
    void SetBody(std::string_view text);

    void OnButton1() { Choose(_Button1Action); }
    void OnButton2() { Choose(_Button2Action); }
    void OnButton3() { Choose(_Button3Action); }

    void Fields(auto& field) {
        BaseWidget::Fields(field);
        field("_Title", _Title);
        field("_Body", _Body);
        field("_Button1", _Button1);
        field("_Button1Text", _Button1Text);
        field("_Button2", _Button2);
        field("_Button2Text", _Button2Text);
        field("_Button3", _Button3);
        field("_Button3Text", _Button3Text);
    }

private:
    // Shared end of both Show forms; labels and actions must be set before it.
    void Open(std::string_view title, std::string_view text, bool hasTwoButtons);
    void Choose(Action action);

    Ref<UI::Text> _Title, _Body;
    Ref<UI::Button> _Button1, _Button2, _Button3;  ///< Left, centre and right.
    Ref<UI::Text> _Button1Text, _Button2Text, _Button3Text;
    Ref<UIManager> _Mgr;
    // Set by Show for the buttons in use, and emptied by Reset.
    Action _Button1Action, _Button2Action, _Button3Action;
};

}  // namespace Pelmor::KGUI
