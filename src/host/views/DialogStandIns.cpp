/*
 * Draws the plug-in's dialogs as NativeDialog cards and its toasts as views of their own. The
 * alert and the picker copy their labels into a callback, which sends the outcome to the game as a
 * message once the user answers. The progress dialog and the toast send nothing back; each is kept
 * in a run-local reference, so that a new one can first remove the one before it.
 */
#include "host/views/DialogStandIns.h"

#include "engine/core/Console.h"
#include "engine/core/RunLocal.h"
#include "engine/java/JavaRuntime.h"
#include "engine/records/RecordJson.h"
#include "host/views/NativeDialog.h"
#include "host/views/NativeView.h"

namespace {

constexpr std::string_view FieldSeparator = "<!--!>";
constexpr size_t MaxAlertButtons = 3;
constexpr float MaxToastHeight = 400;
constexpr float ShortSeconds = 2;
constexpr float LongSeconds = 3.5f;

// Cuts the text at each separator and drops what follows the third label. For "Yes" and "No"
// joined by the separator, the first pass removes 3 + 6 characters; the second would remove 8 of
// the 2 left, hence the min. A trailing separator adds no empty label, but two in a row do.
std::vector<std::string> ButtonLabels(std::string_view joined) {
    std::vector<std::string> labels;
    while (!joined.empty() && labels.size() < MaxAlertButtons) {
        labels.emplace_back(joined.substr(0, joined.find(FieldSeparator)));
        joined.remove_prefix(std::min(joined.size(), labels.back().size() + FieldSeparator.size()));
    }
    return labels;
}

void ShowAlert(const std::string& title, const std::string& message, const std::string& buttons, bool cancelable) {
    const std::vector<std::string> labels = ButtonLabels(buttons);
    const auto reply = [labels](std::optional<size_t> index) {
        // For the second of the labels "Yes" and "No" the reply is 1, the separator and "No".
        const std::string fields = index ? std::to_string(*index).append(FieldSeparator).append(labels[*index]) : "-1";
        JavaRuntime::Current().SendMessage("PelmorOSAlertManager", "DismissAlert", fields);
    };
    NativeDialog::Show({.Title = title,
                        .Message = message,
                        .Choices = labels,
                        .MarkedChoice = 0,
                        .IsCancelable = cancelable,
                        .OnAnswer = reply});
}

void RunListView(const std::string& optionsJson, int32_t selectedIndex, bool cancelable) {
    std::vector<std::string> options;
    ReadField(RecordNode::Parse(optionsJson), options);
    std::optional<size_t> selected;
    // An index outside the list, such as -1, counts as no selection, so the callback can index
    // options without another check.
    if (selectedIndex >= 0 && selectedIndex < std::ssize(options)) selected = selectedIndex;
    const auto reply = [options, selected](std::optional<size_t> index) {
        if (!index) index = selected;
        // The game gets the option's text, not its index, and an empty text when the user cancels
        // with nothing selected before.
        JavaRuntime::Current().SendMessage("PelmorOSPickerManager", "DismissPicker", index ? options[*index] : "");
    };
    // With nothing to choose, cancelling is the only way out.
    NativeDialog::Show({.Choices = options,
                        .MarkedChoice = selected,
                        .IsCancelable = cancelable || options.empty(),
                        .OnAnswer = reply});
}

RunLocal<Ref<NativeDialog>> _ProgressDialog;

void DismissActivityView(bool /*animated*/) {
    if (NativeDialog* dialog = *_ProgressDialog) dialog->Close();
}

void ShowActivityProgressDialog(const std::string& title, const std::string& message, float backgroundAlpha,
                                bool animated, bool userCancelable) {
    // Closed first, because the reference is about to be overwritten and the older dialog would
    // then be out of DismissActivityView's reach.
    DismissActivityView(animated);
    *_ProgressDialog = NativeDialog::Show({.Title = title,
                                           .Message = message,
                                           .ShowsProgress = true,
                                           .BackdropAlpha = backgroundAlpha,
                                           .IsCancelable = userCancelable});
}

class Toast : public Component {
public:
    Routine Linger(float seconds) {
        co_await Seconds{seconds};
        Object().Destroy();
    }
};

RunLocal<Ref<GameObject>> _Toast;

void ShowToast(const std::string& message, bool isLong) {
    if (GameObject* earlier = *_Toast) earlier->DestroyImmediately();
    Console::Guard("a toast", [&] {
        auto& toast = NativeView::Instantiate("Toast").AddComponent<Toast>();
        *_Toast = &toast.Object();
        // Started before the text is set, so that a toast whose message piece is missing still
        // goes away after its time.
        toast.StartRoutine(toast.Linger(isLong ? LongSeconds : ShortSeconds));
        NativeView::ShowText(toast.Object(), "Plate/Message", message, MaxToastHeight);
    });
}

}  // namespace

void InstallDialogClasses(JavaRuntime& java) {
    java.DefineClass("com.pelmor.pelmorutilities.PelmorAndroidAlert").Define("ShowAlert", ShowAlert);
    java.DefineClass("com.pelmor.pelmorutilities.PelmorListView").Define("RunListView", RunListView);
    java.DefineClass("com.pelmor.pelmorutilities.PelmorToast").Define("ShowToast", ShowToast);
    JavaObject& activityView = java.DefineClass("com.pelmor.pelmorutilities.PelmorAndroidActivityView");
    activityView.Define("ShowActivityProgressDialog", ShowActivityProgressDialog);
    activityView.Define("DismissActivityView", DismissActivityView);
}
