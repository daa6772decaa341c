// layouttables.cpp: every window's frame and controls, typed in from the design tables.
#include "layouttables.h"

#include <QString>

#include <array>

namespace quorvane::test {

using namespace Qt::StringLiterals;

namespace {

// These are built when the program starts, in no fixed order against statics of other source
// files, so code that runs during static initialisation there must not ask for a table: the fonts
// could still be empty.
const QString sansSerif = u"MS Sans Serif"_s;
const QString arial = u"Arial"_s;

// Works on a copy and removes every ampersand, not just the first, then trims: "&Exit " becomes
// "Exit". The caption itself keeps both the ampersand and the space.
QString withoutAccessKey(const QString &caption)
{
    return QString(caption).remove(u'&').trimmed();
}

} // namespace

// The shown text keeps its leading and trailing spaces while the accessible name is trimmed, so "
// The Quorvane" is read as "The Quorvane". Changing the text later does not update the name; set
// that separately.
Control label(const QString &name, QRect twips, const QString &text, int tab)
{
    Control c;
    c.kind = Kind::Label;
    c.name = name;
    c.twips = twips;
    c.text = text;
    c.tab = tab;
    c.accessibleName = text.trimmed();
    return c;
}

// Focus is recorded here for every button, including those the caller then marks disabled. A
// caption that reads badly aloud needs named() after this call, as "II" does for Pause.
Control button(const QString &name, QRect twips, const QString &caption, int tab)
{
    Control c;
    c.kind = Kind::Button;
    c.name = name;
    c.twips = twips;
    c.text = caption;
    c.tab = tab;
    c.takesFocus = true;
    c.accessibleName = withoutAccessKey(caption);
    return c;
}

// No accessible name and no focus flag are set here, as a picture has no text to take a name from.
// The caller adds the name, and the squares a player moves through set takesFocus themselves.
Control pictureBox(const QString &name, QRect twips, quint32 back, int tab)
{
    Control c;
    c.kind = Kind::PictureBox;
    c.name = name;
    c.twips = twips;
    c.back = vbColour(back);
    c.tab = tab;
    return c;
}

// Only the outline is described; the background and the opaque flag keep the defaults of Control.
Control rectangleShape(const QString &name, QRect twips, quint32 border, int borderWidth)
{
    Control c;
    c.kind = Kind::Shape;
    c.name = name;
    c.twips = twips;
    c.borderColour = vbColour(border);
    c.borderWidth = borderWidth;
    return c;
}

// The circle is opaque but gets no background colour here. The two coloured legend circles fill it
// in afterwards, and the others keep the default.
Control circleShape(const QString &name, QRect twips)
{
    Control c;
    c.kind = Kind::Shape;
    c.name = name;
    c.twips = twips;
    c.circle = true;
    c.opaque = true;
    return c;
}

// A line is held by its two end points in the line field, so its twips rectangle stays at the
// default and says nothing about where the line is.
Control line(const QString &name, QLine twips)
{
    Control c;
    c.kind = Kind::Line;
    c.name = name;
    c.line = twips;
    return c;
}

// The fields are filled by position, so an empty pair of braces holds the place of a colour the
// window does not set. Sizes are in twips, 1440 to the inch: at 96 dpi 15 make a pixel, and the
// main window's 6060 by 9285 is 404 by 619 pixels.
Frame frameOf(Window window)
{
    switch (window) {
    case Window::Main:
        return {u"TELMORANS - The Quorvane Game"_s,
                {6060, 9285},
                Fill::Colour,
                vbColour(0x00C0C0FF),
                {},
                {sansSerif, 8.25, true}};
    case Window::Tray:
        return {u"The Quorvane -Tray"_s, {1905, 2340}, Fill::ButtonFace, {}, {}, {sansSerif, 8.25}};
    case Window::Welcome:
        return {QString(), {5610, 2295},     Fill::Colour, vbColour(0x00FFC0FF),
                Qt::black, {sansSerif, 8.25}};
    case Window::Marker:
        return {QString(), {90, 90}, Fill::ButtonFace, {}, {}, {sansSerif, 8.25}};
    case Window::Notice:
        return {u" TELMORANS : Required to Run this program as Administrator"_s,
                {6000, 2505},
                Fill::ButtonFace,
                {},
                {},
                {sansSerif, 8.25}};
    }
    // Reached only with a value that is no enumerator. Leaving out a default case lets a compiler
    // warn when a new window has no entry above.
    return {};
}

namespace {

// Places are relative to the parent: the window, or the box named by in(). Each box is listed
// before the controls inside it.
QList<Control> mainWindow()
{
    QList<Control> c;

    // Top area
    c << label(u"mnlbl"_s, {60, 60, 5955, 570}, u" The Quorvane"_s, 72)
             .backColour(0x008080FF)
             .singleLineBorder()
             .withFont(arial, 14.25, true);
    // This label and tmrDsply lie wholly inside mnlbl's rectangle, which spans 60 to 6015 across
    // and 60 to 630 down, so they are transparent to let its colour show behind the text.
    c << label(u"verlbl"_s, {3705, 120, 2220, 225}, u"abc"_s, 78)
             .rightAligned()
             .transparent()
             .withFont(sansSerif, 8.25);
    c << label(u"tmrDsply"_s, {3225, 360, 2700, 225}, u"Time spent :  0:0:0"_s, 79)
             .rightAligned()
             .transparent()
             .withFont(sansSerif, 8.25);
    // The game's own beside the design: which game is on the board when it is the day's, in the
    // free band under New Game and Give up; empty otherwise. It holds no tab position.
    c << label(u"dylbl"_s, {3225, 1365, 2700, 210}, QString(), -1)
             .rightAligned()
             .transparent()
             .withFont(sansSerif, 8.25);
    c << pictureBox(u"guspicbox"_s, {480, 690, 2670, 885}, 0x000040C0, 58)
             .withFont(sansSerif, 8.25)
             .named(u"Secret"_s);
    // Lefts inside guspicbox, 615 apart: a tile 525 wide and a gap of 90. The tiles take tab
    // positions 60 to 63, following the two boxes at 58 and 59.
    const std::array secretLefts{90, 705, 1320, 1935};
    for (int i = 0; i < 4; ++i)
        c << pictureBox(u"guss_%1"_s.arg(i), {secretLefts[i], 90, 525, 600}, 0x00C0E0FF, 60 + i)
                 .in(u"guspicbox"_s)
                 .withFont(sansSerif, 8.25)
                 .named(u"Secret, tile %1"_s.arg(i + 1));
    c << button(u"strtGm"_s, {3420, 825, 1335, 525}, u"&New Game"_s, 0)
             .tip(u"Start New game"_s)
             .withFont(arial, 9.75);
    c << button(u"shwrslt"_s, {4920, 870, 945, 420}, u"&Give up"_s, 51)
             .tip(u"Cannot guess, I give up"_s)
             .withFont(arial, 9.75);
    c << line(u"Line1_0"_s, {0, 1590, 6015, 1590});
    // The end point lies left of the start, 15 to 5, so the line is 10 twips long, less than a
    // pixel at 96 dpi. Keep the points in this order if they are compared one by one.
    Control timeLine = line(u"tmeLine"_s, {15, 1620, 5, 1620});
    timeLine.lineColour = vbColour(0x000000FF);
    timeLine.lineWidth = 3;
    c << timeLine;
    c << label(u"strtgustmrlbl"_s, {465, 1650, 2655, 270}, u"Start logical possibality"_s, 55)
             .sizedToItsText()
             .transparent()
             .withFont(arial, 12);
    c << label(u"ScorLbl"_s, {3555, 1650, 2460, 285}, u"Your Score :"_s, 77)
             .singleLineBorder()
             .tip(u"Score"_s);
    // The underscores only draw the rule; a screen reader says the word.
    c << label(u"Label2"_s, {3810, 2040, 1860, 240}, u"_____Tips_____"_s, 56)
             .centred()
             .transparent()
             .withFont(sansSerif, 9.75, true, true)
             .named(u"Tips"_s);

    // Board
    c << pictureBox(u"usrgusbox"_s, {480, 2085, 2625, 6765}, 0x00000080, 59)
             .withFont(sansSerif, 8.25)
             .named(u"Board"_s);
    // The last column is at 1920, not the 1935 of the secret's tiles, and the row steps below vary
    // between 645 and 675. The places are therefore listed and cannot be worked out from a fixed
    // step.
    const std::array cellLefts{90, 705, 1320, 1920};
    const std::array cellTops{120, 795, 1455, 2115, 2760, 3405, 4065, 4710, 5355, 6000};
    for (int row = 1; row <= 10; ++row) {
        for (int i = 0; i < 4; ++i) {
            // The first cell of the first row stands at 105, 15 twips higher than the three beside
            // it at 120.
            const int top = row == 1 && i == 0 ? 105 : cellTops[row - 1];
            // Each row takes five tab positions, four cells and then its Ok button. Row 1 has
            // cells 1 to 4 and Ok at 5, row 2 has 6 to 9 and 10, row 10 has 46 to 49 and 50. That
            // fits between New Game at 0 and Give up at 51.
            Control cell =
                pictureBox(u"gussd_%1_%2"_s.arg(row).arg(i), {cellLefts[i], top, 525, 585},
                           0x00FFFFFF, 5 * (row - 1) + 1 + i)
                    .in(u"usrgusbox"_s)
                    .disabled()
                    .withFont(sansSerif, 8.25)
                    .named(u"Row %1, cell %2"_s.arg(row).arg(i + 1));
            // Separate from disabled(): the cell starts out disabled but is still of a kind that
            // accepts focus.
            cell.takesFocus = true;
            c << cell;
        }
    }
    // Starts around the first cell, which is at 90, 105 inside the same box: the frame begins 45
    // twips further left and 45 higher.
    c << rectangleShape(u"scltnsqr"_s, {45, 60, 630, 675}, 0x00FFFFFF, 2).in(u"usrgusbox"_s);

    // One line of controls per board row
    struct Row
    {
        // These heights are measured from the window, unlike cellTops, which are measured from the
        // board's box at 2085. Row 1 shows the difference: its cells are at 2085 + 120 = 2205 in
        // the window, near its button at 2265.
        int numberTop, buttonTop, buttonHeight, markerTop, ruleY;
    };
    const std::array<Row, 10> rows{{{2295, 2265, 585, 2355, 2910},
                                    {3015, 2955, 570, 3090, 3555},
                                    {3690, 3615, 570, 3750, 4215},
                                    {4320, 4275, 570, 4395, 4860},
                                    {4995, 4920, 570, 5040, 5505},
                                    {5685, 5580, 570, 5700, 6165},
                                    {6330, 6240, 570, 6360, 6825},
                                    {6960, 6885, 570, 7005, 7470},
                                    {7560, 7515, 570, 7635, 8100},
                                    {8160, 8145, 570, 8265, 8730}}};
    // The numbers skip 55, 56 and 58 to 63, which the labels, boxes and secret tiles hold already.
    const std::array numberTabs{54, 57, 64, 65, 66, 67, 68, 69, 70, 71};
    const std::array markerLefts{3840, 4320, 4815, 5280};
    // The names count from different bases. Row 10 has scnolbl_9 and gvtips_1_9, but gussdRsl_10_0
    // to gussdRsl_10_3 and Line1_10; a lookup by name must follow the same split.
    for (int n = 1; n <= 10; ++n) {
        const Row &r = rows[n - 1];
        // "10." needs more room, so its label starts at -30, past the window's left edge. Its
        // right edge is still 420, the same as 105 + 315 in the other rows.
        const QRect numberPlace =
            n == 10 ? QRect(-30, r.numberTop, 450, 345) : QRect(105, r.numberTop, 315, 345);
        c << label(u"scnolbl_%1"_s.arg(n - 1), numberPlace, u"%1."_s.arg(n), numberTabs[n - 1])
                 .transparent()
                 .withFont(arial, 14.25, true);
        c << button(u"gvtips_1_%1"_s.arg(n - 1), {3150, r.buttonTop, 375, r.buttonHeight}, u"Ok"_s,
                    5 * n)
                 .tip(u"click to get tips"_s)
                 .disabled()
                 .withFont(sansSerif, 8.25)
                 .named(u"Ok, row %1"_s.arg(n));
        for (int i = 0; i < 4; ++i) {
            Control marker = circleShape(u"gussdRsl_%1_%2"_s.arg(n).arg(i),
                                         {markerLefts[i], r.markerTop, 330, 345})
                                 .named(u"Row %1, marker %2"_s.arg(n).arg(i + 1));
            // A default QColor is invalid, so a board marker records no border colour, though its
            // width is 2. The legend circles keep what circleShape left.
            marker.borderColour = QColor();
            marker.borderWidth = 2;
            c << marker;
        }
        // Line1_0 was added in the top area, so the names run from 0 to 10. The first row's rule
        // is as long as the others, 6015, but starts 15 twips further left.
        c << line(u"Line1_%1"_s.arg(n),
                  n == 1 ? QLine(15, r.ruleY, 6030, r.ruleY) : QLine(30, r.ruleY, 6045, r.ruleY));
    }

    // Bottom area: the legend, Pause and Exit
    Control wrongPlace =
        circleShape(u"gussdRsl_1_6"_s, {60, 8940, 210, 240}).named(u"right digit, wrong place"_s);
    // The legend circles use row 1's name prefix with 4, 5 and 6, just past its markers 0 to 3.
    // Code that collects gussdRsl_1_ names must stop at 3 or it picks up the legend.
    wrongPlace.back = vbColour(0x000000FF);
    c << wrongPlace;
    c << label(u"Label3"_s, {300, 8955, 1620, 240}, u"Num. ok not in place"_s, 73)
             .transparent()
             .withFont(sansSerif, 8.25);
    Control rightPlace =
        circleShape(u"gussdRsl_1_5"_s, {1935, 8940, 210, 240}).named(u"right digit, right place"_s);
    rightPlace.back = vbColour(0x0000C000);
    c << rightPlace;
    c << label(u"Label4"_s, {2205, 8955, 1320, 240}, u"Num. ok  place ok"_s, 74)
             .transparent()
             .withFont(sansSerif, 8.25);
    c << circleShape(u"gussdRsl_1_4"_s, {3630, 8940, 210, 240}).named(u"none"_s);
    c << label(u"Label5"_s, {3900, 8940, 645, 255}, u"None ok"_s, 75)
             .transparent()
             .withFont(sansSerif, 8.25);
    c << button(u"pose"_s, {4755, 8865, 315, 345}, u"II"_s, 52).tip(u"Pause"_s).named(u"Pause"_s);
    c << button(u"extgm"_s, {5145, 8865, 810, 330}, u"&Exit "_s, 53)
             .tip(u" Exit game"_s)
             .withFont(arial, 9.75, true);
    return c;
}

QList<Control> trayWindow()
{
    QList<Control> c;
    c << label(u"Label1"_s, {75, 60, 450, 195}, u"Select"_s, 9).sizedToItsText();
    // Placed 45 twips left of and above the first square at 75, 405, which is 3 pixels at 96 dpi.
    // The tray window's tests expect the same offset whichever square is framed.
    c << rectangleShape(u"scltnsqr"_s, {30, 360, 630, 675}, 0x00000000, 2);
    const std::array<QPoint, 9> places{{{75, 405},
                                        {675, 405},
                                        {1290, 405},
                                        {75, 1050},
                                        {675, 1050},
                                        {1290, 1050},
                                        {75, 1695},
                                        {675, 1695},
                                        {1290, 1695}}};
    // Tab order differs from digit order: 9, 8 and 7 come first at 0, 1 and 2, then 1 to 6 at 3 to
    // 8, and the label last at 9.
    const std::array tabs{3, 4, 5, 6, 7, 8, 2, 1, 0};
    for (int i = 0; i < 9; ++i) {
        // Index i stands for digit i + 1, running left to right and then down, so tray_4 is digit
        // 5 in the middle at 675, 1050.
        Control square =
            pictureBox(u"tray_%1"_s.arg(i), {places[i], QSize(525, 585)}, 0x00FFFFFF, tabs[i])
                .tip(u"Double click to select "_s)
                .named(u"Digit %1"_s.arg(i + 1));
        // The squares are played from the keyboard too: arrows, Enter and Space.
        square.takesFocus = true;
        c << square;
    }
    return c;
}

QList<Control> welcomeWindow()
{
    QList<Control> c;
    c << label(u"mnlbl"_s, {45, 60, 5505, 540}, u"THE QUORVANE"_s, 2)
             .centred()
             .backColour(0x008080FF)
             .withFont(arial, 18, true);
    // Four bands that get thinner downwards, from 120 to 45 twips, at tab positions 3 to 6 after
    // the three text labels.
    const std::array<QRect, 4> stripes{
        {{45, 645, 5520, 120}, {45, 825, 5520, 105}, {45, 1005, 5520, 75}, {45, 1155, 5520, 45}}};
    for (int i = 0; i < 4; ++i)
        c << label(u"regidlbl_%1"_s.arg(i), stripes[i], QString(), 3 + i).backColour(0x008080FF);
    c << label(u"Label1"_s, {75, 1275, 5505, 420}, u"WELCOME TO TELMORANS"_s, 0)
             .centred()
             .transparent()
             .textIn(0x00000000)
             .withFont(arial, 15.75, true, true);
    // The window adds the contact address when it opens.
    c << label(u"wbad"_s, {60, 1725, 5505, 255}, u"Email : "_s, 1)
             .centred()
             .transparent()
             .textIn(0x00000000)
             .withFont(arial, 9.75, true);
    return c;
}

QList<Control> noticeWindow()
{
    QList<Control> c;
    // The adjacent literals join into one string before the suffix applies, so each piece ends
    // with its own space; without it two words would run together. The text takes tab position 1,
    // leaving 0 to the OK button.
    Control text = label(
        u"lbl1"_s, {60, 90, 5505, 1695},
        u"RT-button click of Quorvane desk top icon->Select Properties -> select Compatibility "
        "Tab->Check box and select Windows-95->under privilege level click [Run this program as "
        "Administrator]->Click [Apply] button->Then click [Show settings for all users]-> Opens "
        "dialog for compatibility for all users->Repeat again all done for Compatibility Tab i.e. "
        "Check box and select Windows-2000->under privilege level click [Run this program as "
        "Administrator]->Click [Apply] button->Then click [Show settings for all "
        "users]->[Apply]->[OK]-> [OK]."_s,
        1);
    text.wraps = true;
    c << text;
    c << button(u"runsetp"_s, {4530, 2055, 1245, 285}, u"&OK"_s, 0);
    return c;
}

} // namespace

// Builds a new list on each call, so a caller may change its copy freely.
QList<Control> controlsOf(Window window)
{
    switch (window) {
    case Window::Main:
        return mainWindow();
    case Window::Tray:
        return trayWindow();
    case Window::Welcome:
        return welcomeWindow();
    case Window::Marker:
        // An empty list is the real answer here: this window, 90 by 90 twips, has no controls.
        return {};
    case Window::Notice:
        return noticeWindow();
    }
    return {};
}

} // namespace quorvane::test
