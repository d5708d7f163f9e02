#pragma once
// Kinds, buttons and results of the toolbox's dialogs.

// Kind of a dialog: selects its title and its icon.
enum TDlgKind : int {
    dkWarning = 0,      // "Avertissement", exclamation
    dkError = 1,        // "Erreur", stop
    dkInformation = 2,  // "Information"
    dkConfirmation = 3, // "Confirmation", question
    dkCustom = 4,       // the application title, no icon
};

// Button set of a message dialog: bits 0 to 10, laid out left to right in this order.
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
};
using TMsgDlgButtons = unsigned;
inline constexpr int MsgDlgButtonCount = 11;

// Result with which a dialog window closes. The close box gives mrNone.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

// Result of MessageDlgLu, translated from the modal result.
enum TDlgResult : int {
    drCancel = 0, // Cancel, the close box and anything not listed
    drOk = 1,
    drYes = 2,
    drNo = 3,
    drAbort = 4,
    drRetry = 5,
    drIgnore = 6,
    drAll = 7,
    drNoToAll = 8,
    drYesToAll = 9,
};

// Keywords of the TMessageForm kinds; the button, key and timer handlers act by them.
inline constexpr char16_t KindMessage[] = u"DLGMESS";
inline constexpr char16_t KindKey[] = u"DLGKEY";
inline constexpr char16_t KindKeyTimed[] = u"DLGKEYTEMPO";
inline constexpr char16_t KindChoice[] = u"DLGBTN";
inline constexpr char16_t KindGauge[] = u"DLGGAUGE";
inline constexpr char16_t KindGaugeNoEscape[] = u"DLGGAUGENOESC";
inline constexpr char16_t KindWorkMessage[] = u"DLGWORKMESS";
