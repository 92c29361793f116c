/*
 * Collects the text, title and style bits of a message box, then shows them in one blocking call.
 * The setters may come in any order before Show.
 */
#include "MMessageDialog.h"

#include "MApplication.h"
#include "MResult.h"
#include "MStrings.h"

namespace
{
MMessageDialog::BoxFunction boxFunction = nullptr;
} // namespace

MMessageDialog::MMessageDialog() : flags(MB_TASKMODAL), title(), text(), result(IDOK)
{
    MStrings().Copy(title, sizeof(title), "Message");
}

void MMessageDialog::SetBoxFunction(BoxFunction function)
{
    boxFunction = function;
}

int MMessageDialog::Show(HWND owner)
{
    result = boxFunction ? boxFunction(owner, text, title, flags) : MessageBoxA(owner, text, title, flags);
    return result;
}

int MMessageDialog::SetIcon(int kind)
{
    // Bits are added to flags, not replaced, so choose one icon per dialog.
    switch (kind)
    {
    case 1:
        flags |= MB_ICONHAND;
        return 0;
    case 2:
        flags |= MB_ICONEXCLAMATION;
        return 0;
    case 3:
        flags |= MB_ICONASTERISK;
        return 0;
    default:
        return MResultBadArgument;
    }
}

int MMessageDialog::SetButtons(int kind)
{
    switch (kind)
    {
    case 1:
        flags |= MB_OKCANCEL;
        return 0;
    // OK alone is MB_OK, which is zero, so there is no bit to add.
    case 2:
        return 0;
    case 3:
        // The second button, No, is the default, so pressing Enter does not confirm.
        flags |= MB_YESNO | MB_DEFBUTTON2;
        return 0;
    default:
        return MResultBadArgument;
    }
}

int MMessageDialog::LoadText(int stringId)
{
    text[0] = '\0';
    // LoadStringA returns the length without the terminator, so a missing and an empty string both
    // end here.
    if (LoadStringA(GetResourceInstance(), stringId, text, sizeof(text)) <= 0)
    {
        text[0] = '\0';
        return MResultBadArgument;
    }
    return 0;
}

int MMessageDialog::SetText(const char* newText)
{
    if (!newText)
        return MResultBadArgument;
    MStrings().Copy(text, sizeof(text), newText);
    return 0;
}

int MMessageDialog::SetTitle(const char* newTitle)
{
    if (!newTitle)
        return MResultBadArgument;
    MStrings().Copy(title, sizeof(title), newTitle);
    return 0;
}
