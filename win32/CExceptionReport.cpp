/*
 * Formats the exception into a fixed local buffer and shows it in a dialog.
 */
#include "CException.h"

#include "MMessageDialog.h"

void CException::Report(HWND owner) const
{
    char report[512];
    BuildReportText(report, sizeof(report));
    MMessageDialog box;
    box.SetIcon(1);
    box.SetButtons(2);
    box.SetText(report);
    box.Show(owner);
}
