/*
 * dialogs.cpp - the three modal dialogs: Copy Formats, Error
 * Checking/Reporting and About.  The two settings dialogs change nothing
 * until OK; Cancel, Esc and the close box leave every setting as it was.
 */
#include "shell.h"

/* ---- What the three dialogs share --------------------------------------- */

/* Light-grey face, statics black on light grey; other control types (the
 * parts of the combo boxes) keep the window system's colours. */
static BOOL DialogColour(WPARAM wParam, LPARAM lParam)
{
    HDC hdc = (HDC)wParam;
    switch (HIWORD(lParam)) {
    case CTLCOLOR_DLG:
    case CTLCOLOR_BTN:
        return (BOOL)(LRESULT)GetStockObject(LTGRAY_BRUSH);
    case CTLCOLOR_STATIC:
        SetBkMode(hdc, OPAQUE);
        SetBkColor(hdc, RGB(192, 192, 192));
        SetTextColor(hdc, RGB(0, 0, 0));
        return (BOOL)(LRESULT)GetStockObject(LTGRAY_BRUSH);
    }
    return 0;
}

static void PaintDialog(HWND hDlg)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hDlg, &ps);
    Draw3dFrame(hdc, hDlg, FRAME_INSET);
    EndPaint(hDlg, &ps);
}

/* Handles the messages all three dialogs treat alike; 1 when uMsg was one
 * of them, with the procedure's result in *pbResult. */
static int CommonMessage(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL *pbResult)
{
    switch (uMsg) {
    case WM_PAINT:
        PaintDialog(hDlg);
        *pbResult = TRUE;
        return 1;
    case WM_CLOSE:                       /* the close box acts as Cancel */
        PostMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
        *pbResult = TRUE;
        return 1;
    case WM_CTLCOLOR:
        *pbResult = DialogColour(wParam, lParam);
        return 1;
    }
    return 0;
}

/* The life of all three dialogs: pfnInit fills the controls when the
 * dialog opens; OK applies the settings (pfnApply, 0 for none) and ends
 * it with 1; Cancel (also Esc and the close box) ends it with 0.  Any
 * other command, the combo boxes' and the check boxes' included, does
 * nothing: a new choice takes effect only through OK. */
static BOOL DialogProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam,
                       void (*pfnInit)(HWND hDlg), void (*pfnApply)(HWND hDlg))
{
    BOOL bResult;
    if (CommonMessage(hDlg, uMsg, wParam, lParam, &bResult))
        return bResult;
    if (uMsg == WM_INITDIALOG) {
        pfnInit(hDlg);
        return TRUE;                     /* the focus goes to the first tab stop */
    }
    if (uMsg != WM_COMMAND)
        return FALSE;
    if (LOWORD(wParam) == IDOK) {
        if (pfnApply)
            pfnApply(hDlg);
        EndDialog(hDlg, 1);
    } else if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(hDlg, 0);
    }
    return TRUE;
}

/* ---- About ----------------------------------------------------------------- */

static void ShowVersion(HWND hDlg)
{
    char szVersion[16];
    wsprintf(szVersion, "%i.%2.2i", VERSION_MAJOR, VERSION_MINOR);
    SetDlgItemText(hDlg, ID_VERSION, szVersion);
}

BOOL CALLBACK ABOUTMSGPROC(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return DialogProc(hDlg, uMsg, wParam, lParam, ShowVersion, 0);
}

/* ---- Copy Formats ------------------------------------------------------- */

void FillFormatCombos(HWND hDlg)
{
    char szText[ENGINE_BUF];
    for (int t = 0; t < NUM_TYPES; t++) {
        CALCREG regSample = {0, (int16_t)t};
        ParseDigits(SampleText(t), &regSample, t);
        int iCombo = ID_FIRSTCOMBO + t;
        SendDlgItemMessage(hDlg, iCombo, CB_RESETCONTENT, 0, 0);
        for (int n = 0; n < aiFormatCount[t]; n++)
            SendDlgItemMessage(hDlg, iCombo, CB_ADDSTRING, 0,
                               (LPARAM)FormatForCopy(&regSample, szText, n));
        SendDlgItemMessage(hDlg, iCombo, CB_SETCURSEL, (WPARAM)ValidFormat(t, aiFormatSel[t]), 0);
    }
}

/* Each type takes the format selected in its list; a list without a
 * selection (CB_ERR) keeps the type's format as it was. */
static void ApplyFormatChoices(HWND hDlg)
{
    for (int t = 0; t < NUM_TYPES; t++) {
        LRESULT lSel = SendDlgItemMessage(hDlg, ID_FIRSTCOMBO + t, CB_GETCURSEL, 0, 0);
        if (lSel >= 0 && lSel < aiFormatCount[t])
            aiFormatSel[t] = (int16_t)lSel;
    }
}

BOOL CALLBACK KAVFRMTMSGPROC(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return DialogProc(hDlg, uMsg, wParam, lParam, FillFormatCombos, ApplyFormatChoices);
}

/* ---- Error Checking/Reporting ------------------------------------------- */

static void ShowErrorChoices(HWND hDlg)
{
    CheckDlgButton(hDlg, ID_DIVIDEBOX, (UINT)bDivideError);
    CheckDlgButton(hDlg, ID_TIMEBOX, (UINT)bTimeError);
}

static void ApplyErrorChoices(HWND hDlg)
{
    bDivideError = IsDlgButtonChecked(hDlg, ID_DIVIDEBOX) ? 1 : 0;
    bTimeError = IsDlgButtonChecked(hDlg, ID_TIMEBOX) ? 1 : 0;
}

BOOL CALLBACK ERRPTMSGPROC(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return DialogProc(hDlg, uMsg, wParam, lParam, ShowErrorChoices, ApplyErrorChoices);
}
