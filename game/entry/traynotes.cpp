// traynotes.cpp: the player's own notes on the tray's digits.
#include "entry/traynotes.h"

namespace quorvane {

// Each digit's note steps round a ring of three states held in an array of nine, and a digit
// outside 1 to 9 reads as none and changes nothing.
TrayNote nextNote(TrayNote note)
{
    switch (note) {
    case TrayNote::None:
        return TrayNote::RuledOut;
    case TrayNote::RuledOut:
        return TrayNote::InSecret;
    case TrayNote::InSecret:
        break;
    }
    return TrayNote::None;
}

TrayNote TrayNotes::note(int digit) const
{
    if (digit < 1 || digit > kDigits)
        return TrayNote::None;
    return m_notes[digit - 1];
}

TrayNote TrayNotes::cycle(int digit)
{
    if (digit < 1 || digit > kDigits)
        return TrayNote::None;
    // A reference, so that the step is stored in the array itself; digit 9 lives in slot 8.
    TrayNote &note = m_notes[digit - 1];
    note = nextNote(note);
    return note;
}

} // namespace quorvane
