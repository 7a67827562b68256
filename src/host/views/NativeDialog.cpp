/*
 * Builds a dialog card from a template, fills in its content and turns user input into an answer.
 * Show creates the component and lets Build wire the pieces. From then on the choice buttons call
 * Answer, while a tap on the backdrop and the escape key go through Cancel, which obeys
 * IsCancelable.
 */
#include "host/views/NativeDialog.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "host/views/NativeView.h"

using namespace NativeView;

namespace {

// In canvas units. Together they leave a margin around the card.
constexpr float MaxTitleHeight = 260;
constexpr float MaxMessageHeight = 1000;
constexpr float MaxChoicesHeight = 1300;

// One sweep to and fro takes 2 pi / 4, about 1.6 seconds.
constexpr double SweepRadiansPerSecond = 4;

}  // namespace

NativeDialog* NativeDialog::Show(Content content) {
    NativeDialog* dialog = nullptr;
    try {
        // Assigned before Build runs, so that the handler can close a card that failed halfway.
        dialog = &Instantiate("Dialog").AddComponent<NativeDialog>(std::move(content));
        dialog->Build();
        return dialog;
    } catch (const JavaError& error) {
        Console::Error(error.what());
        if (dialog) dialog->Close();
        return nullptr;
    }
}

void NativeDialog::Close() {
    Object().SetActive(false);
    Object().Destroy();
}

void NativeDialog::Build() {
    Object().AddComponent<UI::Modal>();
    ShowText(Object(), "Card/Title", _Content.Title, MaxTitleHeight);
    ShowText(Object(), "Card/Message", _Content.Message, MaxMessageHeight);
    if (!_Content.Choices.empty()) BuildChoices();
    if (_Content.ShowsProgress) {
        _ProgressFill = &Piece<UI::RectTransform>(Object(), "Card/Progress/Fill");
        _ProgressFill->Object().Parent()->SetActive(true);
    }
    // The condition asks whether an alpha was given, not whether it is above zero: 0 makes the
    // backdrop clear, and none keeps the template's own.
    if (_Content.BackdropAlpha) Piece<UI::Image>(Object(), "Backdrop").Tint.A = Clamp01(*_Content.BackdropAlpha);
    Piece<UI::Button>(Object(), "Backdrop").OnClick.Add({this, &NativeDialog::Cancel});
}

// Needs at least one choice, since the scroll position divides by their number.
void NativeDialog::BuildChoices() {
    auto& view = Piece<UI::ScrollView>(Object(), "Card/Choices");
    view.Object().SetActive(true);
    for (size_t i = 0; i < _Content.Choices.size(); ++i) {
        GameObject& choice =
            Instantiate(i == _Content.MarkedChoice ? "MarkedChoice" : "Choice", &view.Content->Object());
        choice.SetName("Choice" + std::to_string(i));
        Piece<UI::Text>(choice, "Label").SetValue(_Content.Choices[i]);
        Piece<UI::Button>(choice, ".").OnClick.Add([this, i] { Answer(i); });
    }
    const float listHeight = view.Content->Size().y;
    const float viewHeight = std::min(listHeight, MaxChoicesHeight);
    Piece<UI::RectTransform>(view.Object(), ".").SetHeight(viewHeight);
    // Takes all choices as equally high. With 20 choices in 2600 units and number 9 marked, the
    // middle is 9.5 / 20 * 2600 = 1235, and a view of 1300 gets the offset 585, which centres it.
    // Near the ends the offset can lie outside the list, as -585 for number 0.
    const float markedMiddle = (_Content.MarkedChoice.value_or(0) + 0.5f) / _Content.Choices.size() * listHeight;
    view.SetOffset(markedMiddle - viewHeight / 2);
}

void NativeDialog::OnUpdate() {
    if (Input::Current().WasKeyPressed(KeyCode::Escape)) Cancel();
    if (!_ProgressFill) return;
    // Nobody knows how far the work is, so the bar sweeps to and fro.
    const auto sweep = static_cast<float>(0.5 + 0.5 * std::sin(Time::Now() * SweepRadiansPerSecond));
    _ProgressFill->Place({sweep, 0.5f}, {}, _ProgressFill->SizeDelta);
}

void NativeDialog::Cancel() {
    if (_Content.IsCancelable) Answer(std::nullopt);
}

void NativeDialog::Answer(std::optional<size_t> choice) {
    // The card is already hidden if the callback shows another dialog. _Content is still read
    // after this, so Close must leave the component alive until the function returns.
    Close();
    if (_Content.OnAnswer) _Content.OnAnswer(choice);
}
