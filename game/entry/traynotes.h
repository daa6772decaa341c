// traynotes.h: the player's own notes on the tray's nine digits. Nothing checks them against
// the secret or the rows: any digit may carry any note.
#pragma once

#include <array>

namespace quorvane {

enum class TrayNote { None, RuledOut, InSecret };

// The note after this one: none, ruled out, in the secret, and back to none.
TrayNote nextNote(TrayNote note);

class TrayNotes
{
public:
    static constexpr int kDigits = 9;

    // The digit's note; a digit outside 1 to 9 has none.
    TrayNote note(int digit) const;
    // Moves the digit's note on by one and returns the new one; a digit outside 1 to 9 is left
    // alone.
    TrayNote cycle(int digit);
    void clear() { m_notes.fill(TrayNote::None); }

private:
    std::array<TrayNote, kDigits> m_notes{};
};

} // namespace quorvane
