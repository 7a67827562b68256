/*
 * Links a list entry to its parts and sends its clicks on with its ids. Without a button, the
 * picture and text come from the entry itself and no click handler is set.
 */
#include "ui/widgets/UI_ItemWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIExtensions.h"

void UI_ItemWidget::Initialize(int id, const WidgetDelegate& callback) {
    _ID = id;
    _OnClickWithID = callback;
    _Button = Object().GetComponentInChildren<UI::Button>();
    if (_Button) {
        _Image = _Button->Object().GetComponent<UI::Image>();
        _Text = UIExtensions::FindText(_Button);
        UIExtensions::SetOnClick(_Button, {this, &UI_ItemWidget::OnButtonClick});
    } else {
        _Image = Object().GetComponentInChildren<UI::Image>();
        _Text = UIExtensions::FindText(this);
    }
    _RectXform = Object().GetComponent<UI::RectTransform>();
}

void UI_ItemWidget::OnButtonClick() {
    // Either delegate may be empty; with both set, this one runs first.
    if (_OnClickWithID) _OnClickWithID(_ID);
    if (_OnClickWithID2) _OnClickWithID2(_ID, _ID2);
}
