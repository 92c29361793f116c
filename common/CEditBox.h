#pragma once

#include "CActorButton.h"

// A one-line letter entry field with a blinking caret. Scenes pass their
// key-downs to HandleKey.
class CEditBox : public CActorButton
{
public:
    enum
    {
        ScratchSize = 128,
        CaretBlinkTicks = 192
    };

    // The caption record gives the room of the text: callers size its
    // maxLength for the longest entry.
    CEditBox(CScene* scene, CFix x, CFix y, CFix z, const CLabelText* text, const CLabelStyle* style);

    void Show() override;
    void Hide() override;
    void ToggleVisible() override;

    void InitEdit();
    // Never more than the caption record's room.
    void SetMaxLength(int n);
    // stripZeros: leading '0's go as long as two characters remain.
    void SetText(const char* text, int stripZeros);
    void SetReadOnly(int flag);
    // pos -1 appends.
    void InsertChar(char ch, int pos);
    void DeleteChar(int pos);
    void MoveCursor(int delta);
    void SetCursor(int pos);
    void UpdateCaret();
    // 1 when the key was taken.
    int HandleKey(int vk);

    int GetLength() const;
    int GetCursor() const { return cursor; }
    CActorButton* GetCaret() const { return caret; }

    int readOnly;
    int acceptsKeys;
    char scratch[ScratchSize];
    int maxLength;
    CActorButton* caret;
    int caretBlink;
    int cursor;
};
