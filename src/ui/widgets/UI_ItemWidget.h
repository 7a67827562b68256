/*
 * Keeps an entry's ids, its click callbacks and the parts that Initialize finds. Initialize has to
 * run before the parts are used, and a part that it doesn't find stays empty.
 */
#pragma once

#include <cstdint>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

/// An entry of a list, which reports its id when its button is pressed.
class UI_ItemWidget : public Component {
public:
    using WidgetDelegate = Delegate<void(int id)>;
    using WidgetDelegate2 = Delegate<void(int id, std::int64_t id2)>;

    /// Finds the entry's button, picture and text.
    void Initialize(int id, const WidgetDelegate& callback);
    // Replaces the callback given to Initialize, so a later Initialize replaces this one in turn.
    void SetDelegate(const WidgetDelegate& callback) { _OnClickWithID = callback; }
    void SetDelegate2(const WidgetDelegate2& callback) { _OnClickWithID2 = callback; }

    int ID() const { return _ID; }
    std::int64_t ID2() const { return _ID2; }
    UI::Button* Button() const { return _Button; }
    UI::Image* Image() const { return _Image; }
    UI::RectTransform* RectXform() const { return _RectXform; }
    UI::Text* Text() const { return _Text; }

    // The first id isn't listed here because Initialize supplies it.
    void Fields(auto& field) { field("_ID2", _ID2); }

private:
    void OnButtonClick();

    Ref<UI::Button> _Button;
    Ref<UI::Text> _Text;
    Ref<UI::Image> _Image;
    Ref<UI::RectTransform> _RectXform;
    int _ID = 0;
    std::int64_t _ID2 = 0;
    WidgetDelegate _OnClickWithID;
    WidgetDelegate2 _OnClickWithID2;
};
