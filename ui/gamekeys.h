#pragma once

#include <QKeySequence>
#include <QString>
#include <Qt>

#include <optional>

namespace dovik {

// What a key does in the game.
enum class KeyCommand {
    CursorLeft,
    CursorRight,
    CursorUp,
    CursorDown,
    RowStart,  // the cursor to the first panel of its row
    RowEnd,    // and to the last
    TopRow,    // the cursor to the top row
    BottomRow, // and to the bottom one
    TurnPanel, // the cursor's panel
    NewGame,
    HowToPlay,
    CloseWindow, // How to play or the record table; the dialogs close on it themselves
    ShowTurnEnd, // the turn playing shows its end at once
};

struct GameKey {
    Qt::Key key;
    KeyCommand command;
};

// Every key the game answers to. The board and the menus take their keys from
// here, and How to play lists them all. Escape closes a window, and on the
// main window ends the wait of a turn.
inline constexpr GameKey GameKeys[] = {
    {Qt::Key_Left, KeyCommand::CursorLeft},
    {Qt::Key_Right, KeyCommand::CursorRight},
    {Qt::Key_Up, KeyCommand::CursorUp},
    {Qt::Key_Down, KeyCommand::CursorDown},
    {Qt::Key_Home, KeyCommand::RowStart},
    {Qt::Key_End, KeyCommand::RowEnd},
    {Qt::Key_PageUp, KeyCommand::TopRow},
    {Qt::Key_PageDown, KeyCommand::BottomRow},
    {Qt::Key_Space, KeyCommand::TurnPanel},
    {Qt::Key_Return, KeyCommand::TurnPanel},
    {Qt::Key_Enter, KeyCommand::TurnPanel}, // the keypad's
    {Qt::Key_F5, KeyCommand::NewGame},
    {Qt::Key_F1, KeyCommand::HowToPlay},
    {Qt::Key_Escape, KeyCommand::CloseWindow},
    {Qt::Key_Escape, KeyCommand::ShowTurnEnd},
};

constexpr std::optional<KeyCommand> CommandOfKey(int key)
{
    for (const GameKey &gameKey : GameKeys)
        if (gameKey.key == key)
            return gameKey.command;
    return std::nullopt;
}

// The first key of a command, for a menu item's shortcut.
constexpr Qt::Key KeyOfCommand(KeyCommand command)
{
    for (const GameKey &gameKey : GameKeys)
        if (gameKey.command == command)
            return gameKey.key;
    return Qt::Key_unknown;
}

// A key's name as the player's keyboard shows it, in the language installed now.
inline QString KeyName(Qt::Key key)
{
    // The main Enter key, which Qt calls Return, is named like the keypad's.
    return QKeySequence(key == Qt::Key_Return ? Qt::Key_Enter : key).toString(QKeySequence::NativeText);
}

} // namespace dovik
