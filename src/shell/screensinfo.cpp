/*
 * Builds a table-driven information page from the screentables data. BuildScreen takes the page's
 * row, sets the page and frame titles, the status bar's version text and the background, and hands
 * the page's slice of control rows to BuildRows. It then sets up the tree and, for some pages,
 * sends a tree colour to the parent. BuildRows sends each row by kind to a builder that takes the
 * next slot of a fixed pool, and a full pool or missing definition is traced and the row skipped.
 */
#include "shell/screensinfo.h"

#include <algorithm>
#include <cstdio>

#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/ui.h"
#include "shell/mainframe.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/screentables.h"
#include "ui/tree.h"
#include "ui/xmessages.h"

using namespace platform::win;
using platform::gfx::ColourRef;
using platform::gfx::RGB;
namespace st = screentables;

namespace {

// Stays -1 until a page is constructed. Each construction overwrites it with g_nScreenId, so it
// names the screen of the latest instance.
int g_nCreatedScreenId = -1;

ColourRef Colour(const st::RGBWords& c) { return RGB(c.r, c.g, c.b); }

// An index out of range gives an empty face name instead of reading outside kFaceNames.
const char* Face(int index) {
    return index >= 0 && index < st::kFaceSlots ? st::kFaceNames[index] : "";
}

// format must hold one integer conversion for n, and the output is cut to 159 characters.
std::string InfoNumbered(const char* format, int n) {
    char buf[160];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

// Gives null for an index out of range or an empty name, so callers can pass the result straight
// to SetBitmaps as no bitmap.
const char* Bitmap(int index) {
    return index >= 0 && index < st::kBitmapSlots && st::kBitmapNames[index][0] ? st::kBitmapNames[index] : nullptr;
}

}  // namespace

CScreensInfo::CScreensInfo() {
    g_nCreatedScreenId = g_nScreenId;
}

CScreensInfo::~CScreensInfo() = default;

int CScreensInfo::GetCreatedScreenId() { return g_nCreatedScreenId; }

// Each call of the returned factory makes a new instance, whose constructor records the current
// screen id.
PageFactory CScreensInfo::GetPageFactory() const {
    return [] { return static_cast<CScreen*>(new CScreensInfo()); };
}

// Null notices are ignored; otherwise the level, data and kind go to the globals that
// ShowTreeBranch also sets.
void CScreensInfo::OnTreeSelect(const TreeNotice* item) {
    if (!item) return;
    g_nTreeSelectionLevel = item->level;
    g_nTreeSelectionData = item->data;
    g_nTreeSelectionKind = item->kind;
}

// Takes the first label slot that is not alive, so freed slots are reused and m_nLabels does not
// advance. Returns null when every slot is alive or creation fails. fontChoice 0..6 picks from
// kChoices (1 gives Arial Narrow), and any other value gives Arial.
CXStatic* CScreensInfo::AddStatic(int left, int top, int right, int bottom, int points, ColourRef colour, bool bold,
                                  bool italic, bool underline, uint32_t labelStyle, const std::string& text,
                                  int fontChoice) {
    static constexpr const char* kChoices[7] = {"Haettenschweiler", "Arial Narrow",   "Arial Black", "Times New Roman",
                                                "MS Sans Serif",    "Courier New",    "Arial"};
    for (CXStatic& label : m_Labels) {
        if (label.IsAlive()) continue;
        if (!label.Create(text, WS_CHILD | WS_VISIBLE, Rect{left, top, right, bottom}, this, 0)) return nullptr;
        label.SetColours(colour, 0);
        label.SetFont(fontChoice >= 0 && fontChoice < 7 ? kChoices[fontChoice] : "Arial", points, bold, italic,
                      underline);
        label.SetLabelStyle(labelStyle);
        return &label;
    }
    return nullptr;
}

// Hides every live list and disables every live button, then creates the centred no-data label
// once and returns that same label on later calls.
CXStatic* CScreensInfo::ShowNoDataAvailable() {
    for (CListControl& list : m_ListBoxes)
        if (list.IsAlive()) list.platform::win::Window::Show(false);
    for (CXButton& button : m_Buttons)
        if (button.IsAlive()) button.Enable(false);
    if (!m_pNoData)
        m_pNoData = AddStatic(0, 230, 599, 260, 16, RGB(255, 255, 255), true, false, false,
                              kLabelCentred | kLabelSingleLine, platform::LoadString(735), 1);
    return m_pNoData;
}

// An out-of-range page is traced and nothing is built, not even the title.
void CScreensInfo::BuildScreen(int page) {
    if (page < 0 || page >= st::kPageCount) {
        platform::TraceF("CScreensInfo::BuildScreen - no page %d\n", page);
        return;
    }
    const st::ScreenRow& screen = st::kScreens[page];
    SetTitle(platform::LoadString(static_cast<uint32_t>(screen.caption)));
    if (auto* frame = dynamic_cast<CMainFrame*>(Ui::Get().MainWindow())) {
        char version[32];
        // kVersion is printed with two decimals, so 1.5 becomes "Ver 1.50".
        std::snprintf(version, sizeof version, "Ver %.2f", static_cast<double>(kVersion));
        frame->GetStatusBar().SetPaneText(0, version);
        frame->SetTitle(platform::LoadString(843));
    }
    if (screen.background != st::kNoBackground && screen.background >= 0 && screen.background < st::kBackgroundSlots)
        SetBackground(st::kBackgroundNames[screen.background]);

    // The count is clamped to the rows left in kControls. With first 990, 1000 rows in all and
    // controlCount 15, only 10 rows are built.
    const int first = st::FirstControlRow(page);
    BuildRows(st::kControls + first, std::min(screen.controlCount, st::kControlCount - first));

    SetUpTree(page);
    // Only page 6 and pages from 96 up send a tree colour, and a colour index out of range uses
    // entry 0.
    if (page >= 96 || page == 6) {
        if (Window* parent = Parent())
            parent->Send(ui::kMsgTreeColour, st::kColourTable[screen.colour >= 0 && screen.colour < st::kColours
                                                                  ? screen.colour
                                                                  : 0]);
    }
}

// The page's flags name the button's style bits one for one.
static_assert(st::kText == kButtonText && st::kBitmaps == kButtonBitmaps && st::kPush == kButtonPush &&
              st::kTransparent == kButtonTransparent && st::kAnimated == kButtonAnimated &&
              st::kTurnAtEnd == kButtonTurnAtEnd && st::kFromStart == kButtonFromStart && st::kCheck == kButtonCheck &&
              st::kTwoFrame == kButtonTwoFrame && st::kCentred == kButtonCentred &&
              st::kRightAligned == kButtonRight && st::kRadio == kButtonRadio);

namespace {

// The row gives the top-left corner and the definition gives the width and height.
Rect RowRect(const st::ControlRow& row, int w, int h) { return Rect{row.x, row.y, row.x + w, row.y + h}; }

}  // namespace

// Labels and text buttons share BuildText, which splits them on the kPush flag, and every other
// kind goes to BuildButtonRecord.
void CScreensInfo::BuildRows(const st::ControlRow* rows, int count) {
    for (int r = 0; r < count; ++r) {
        const st::ControlRow& row = rows[r];
        switch (st::KindOf(row.flags)) {
            case st::ControlKind::List: BuildList(row); break;
            case st::ControlKind::Edit: BuildEdit(row); break;
            case st::ControlKind::Label:
            case st::ControlKind::TextButton: BuildText(row); break;
            default: BuildButtonRecord(row); break;
        }
    }
}

// A missing definition or a full list pool skips the row, and the counter advances only once a
// slot is taken.
void CScreensInfo::BuildList(const st::ControlRow& row) {
    const st::ListDefinition* d = st::FindList(row.definition);
    if (!d) {
        platform::TraceF("Failed to find List Box!! %d\n", row.definition);
        return;
    }
    if (m_nLists >= kLists) {
        platform::TraceF("Ran out of List Box Memory!! %d\n", m_nLists);
        return;
    }
    CListControl& list = m_ListBoxes[static_cast<size_t>(m_nLists++)];
    list.m_nRowHeight = d->rowHeight;
    list.Create(RowRect(row, d->width, d->height), this, static_cast<uint32_t>(row.stringId), d->barLeft, d->barTop,
                d->barHeight, d->barWidth, d->listFlags, false);
    // Columns stop at kMaxColumns or at the first column with format 0. A header picture is used
    // only when the format has bit 1 or bit 2 set and the index is in range.
    for (int c = 0; c < st::kMaxColumns && d->columns[c].format; ++c) {
        const st::ColumnDefinition& col = d->columns[c];
        const char* picture = nullptr;
        if ((col.format & 0x6) && col.headerBitmap >= 0 && col.headerBitmap < st::kHeaderSlots)
            picture = st::kHeaderNames[col.headerBitmap];
        list.AddColumn(platform::LoadString(static_cast<uint32_t>(col.heading)), col.format, picture);
        list.SetColumnText2FromString(c, platform::LoadString(static_cast<uint32_t>(col.text2)).c_str());
        list.SetColumnWidth(c, col.width);
    }
    list.m_nColumnGap = d->gap;
    // Style bits 1, 2 and 4 give bold, italic and underline, here and in the other builders.
    list.SetRowFont(Face(d->rowFace), d->rowSize, d->rowStyle & 1, d->rowStyle & 2, d->rowStyle & 4);
    list.m_crSelected = Colour(d->selectedColour);
    list.SetHeaderFont(Face(d->headerFace), d->headerSize, d->headerStyle & 1, d->headerStyle & 2,
                       d->headerStyle & 4);
    list.m_crHeader = Colour(d->headerColour);
    // Colours only the rows the list holds at this point.
    for (int i = 0; i < list.GetRowCount(); ++i) list.SetRowColour(i, Colour(d->rowColour));
    list.Show(true);
}

void CScreensInfo::BuildEdit(const st::ControlRow& row) {
    const st::EditDefinition* d = st::FindEdit(row.definition);
    if (!d) {
        platform::TraceF("Failed to find Edit Box!! %d\n", row.definition);
        return;
    }
    if (m_nEdits >= kEdits) {
        platform::TraceF("Ran out of Edit Box Memory!! %d\n", m_nEdits);
        return;
    }
    // A string id of 0 means no initial text, and so does an id that FindEditText does not know.
    const char* initial = row.stringId ? st::FindEditText(row.stringId) : nullptr;
    const std::string text = initial ? initial : "";
    uint32_t style = WS_CHILD | WS_VISIBLE;
    if (d->style & 0x100) style |= 0x800;  // read-only
    CXEdit& edit = m_EditBoxes[static_cast<size_t>(m_nEdits++)];
    edit.Create(style, RowRect(row, d->width, d->height), this, static_cast<uint32_t>(d->controlId),
                static_cast<uint32_t>(d->unused), d->style, text, Colour(d->textColour), nullptr);
    edit.SetText(text);
    edit.m_crText = Colour(d->textColour);
    edit.m_crBackground = Colour(d->background);
    edit.SetFont(Face(d->face), d->size, d->fontStyle & 1, d->fontStyle & 2, d->fontStyle & 4);
    // A value of 0 or less leaves the edit's maximum length unchanged.
    if (d->further > 0) edit.m_nMaxLength = d->further;
}

void CScreensInfo::BuildText(const st::ControlRow& row) {
    const st::TextDefinition* d = st::FindText(row.definition);
    if (!d) {
        platform::TraceF("Failed to find Text!! %d\n", row.definition);
        return;
    }
    const uint32_t id = static_cast<uint32_t>(row.stringId);
    const std::string text = platform::LoadString(id);
    const Rect rect = RowRect(row, d->width, d->height);
    // A pushed text row becomes a button in the button pool, and any other row becomes a label in
    // the label pool. Both show the string-table text for the row's string id.
    if (row.flags & st::kPush) {
        if (m_nButtons >= kButtons) {
            platform::TraceF("Ran out of Buttons Memory!! %d\n", m_nButtons);
            return;
        }
        CXButton& b = m_Buttons[static_cast<size_t>(m_nButtons++)];
        b.Create(text, 0x5000000B, rect, this, id, row.flags);
        b.SetColours(Colour(d->colour), Colour(d->background));
        b.SetFont(Face(d->face), d->size, d->fontStyle & 1, d->fontStyle & 2, d->fontStyle & 4);
        return;
    }
    if (m_nLabels >= kLabels) {
        platform::TraceF("Ran out of Text Memory!! %d\n", m_nLabels);
        return;
    }
    CXStatic& label = m_Labels[static_cast<size_t>(m_nLabels++)];
    label.Create(text, WS_CHILD | WS_VISIBLE, rect, this, 0);
    label.SetColours(Colour(d->colour), Colour(d->background));
    label.SetFont(Face(d->face), d->size, d->fontStyle & 1, d->fontStyle & 2, d->fontStyle & 4);
    label.SetLabelStyle(d->labelStyle);
}

// Needs a record slot, and also a button slot unless the row is only a tool-tip area, which takes
// a record but no button.
void CScreensInfo::BuildButtonRecord(const st::ControlRow& row) {
    if (m_nRecords >= kRecords) {
        platform::TraceF("Ran out of Buttons Memory!! %d\n", m_nRecords);
        return;
    }
    const st::ControlKind kind = st::KindOf(row.flags);
    if (kind != st::ControlKind::ToolTipArea && m_nButtons >= kButtons) {
        platform::TraceF("Ran out of Buttons Memory!! %d\n", m_nButtons);
        return;
    }
    const uint32_t id = static_cast<uint32_t>(row.stringId);
    ControlRecord rec;
    rec.id = id;
    rec.flags = row.flags;
    // Starts as an empty rectangle at the row's corner; makeButton resizes it and stores the
    // button's pool index.
    rec.rect = RowRect(row, 0, 0);
    auto makeButton = [&](const std::string& text, int w, int h) -> CXButton& {
        rec.rect = RowRect(row, w, h);
        rec.button = m_nButtons;
        CXButton& b = m_Buttons[static_cast<size_t>(m_nButtons++)];
        b.Create(text, 0x5000000B, rec.rect, this, id, row.flags);
        return b;
    };
    // Null paths become empty strings in the record.
    auto keepPaths = [&rec](const char* const (&p)[3]) {
        for (int i = 0; i < 3; ++i) rec.bitmaps[static_cast<size_t>(i)] = p[i] ? p[i] : "";
    };
    switch (kind) {
        case st::ControlKind::AnimatedButton: {
            const st::AnimButtonDefinition* d = st::FindAnimButton(row.definition);
            if (!d) {
                platform::TraceF("Failed to find Anim Button!! %d\n", row.definition);
                return;
            }
            CXButton& b = makeButton("", d->width, d->height);
            // Frame names come from formatting the row's own bitmap entry with 0 up to frames-1,
            // so three frames give names for 0, 1 and 2. With no bitmap entry the button gets no
            // frames.
            if (const char* format = Bitmap(row.definition))
                for (int f = 0; f < d->frames; ++f) b.AddFrame(InfoNumbered(format, f));
            b.SetLoopPause(static_cast<uint32_t>(d->pauseMs));
            b.SetDuration(static_cast<uint32_t>(d->passMs));
            break;
        }
        case st::ControlKind::CheckButton: {
            const st::PushButtonDefinition* d = st::FindCheckButton(row.definition);
            if (!d) {
                platform::TraceF("Failed to find Check Button!! %d\n", row.definition);
                return;
            }
            CXButton& b = makeButton("", d->width, d->height);
            const char* const p[3] = {Bitmap(d->number), Bitmap(d->second), Bitmap(d->third)};
            keepPaths(p);
            // The third path fills the first and third slots, the second path the second slot, and
            // the first path the last slot.
            b.SetBitmaps(p[2], p[1], p[2], nullptr, nullptr, p[0]);
            break;
        }
        case st::ControlKind::PushButton: {
            const st::PushButtonDefinition* d = st::FindPushButton(row.definition);
            if (!d) {
                platform::TraceF("Failed to find Push Button!! %d\n", row.definition);
                return;
            }
            const bool text = (row.flags & st::kText) != 0;
            CXButton& b = makeButton(text ? platform::LoadString(id) : "", d->width, d->height);
            const char* const p[3] = {Bitmap(d->number), Bitmap(d->second), Bitmap(d->third)};
            keepPaths(p);
            // Push buttons get the three paths in order, in the first, second and last slots.
            b.SetBitmaps(p[0], p[1], nullptr, nullptr, nullptr, p[2]);
            if (text) {
                // The text colours and font come from the text definition with the same number,
                // when one exists.
                if (const st::TextDefinition* t = st::FindText(row.definition)) {
                    b.SetColours(Colour(t->colour), Colour(t->background));
                    b.SetFont(Face(t->face), t->size, t->fontStyle & 1, t->fontStyle & 2, t->fontStyle & 4);
                }
            }
            break;
        }
        case st::ControlKind::Picture: {
            const st::NormalButtonDefinition* d = st::FindNormalButton(row.definition);
            if (!d) {
                platform::TraceF("Failed to find Norm Button!! %d\n", row.definition);
                return;
            }
            CXButton& b = makeButton("", d->width, d->height);
            const char* p = Bitmap(d->number);
            rec.bitmaps[0] = p ? p : "";
            b.SetBitmaps(p);
            break;
        }
        default:  // only a tool-tip area
            break;
    }
    // Every kind, tool-tip areas included, gets a tool-tip hot spot over the record's rectangle,
    // keyed by the row's string id.
    AddHotSpot(rec.rect, kSpotToolTip, id);
    m_Records[static_cast<size_t>(m_nRecords++)] = std::move(rec);
}

// Maps the page to 2100 logical units across, with a negative height scaled by the page's shape so
// that y runs upward; text at negative y therefore goes down the page. For a 4200 by 5940 surface
// the window extent is 2100 by -2970, and the four lines sit at y -120, -200, -280 and -360. The
// DC state is saved before the mapping changes.
void CScreensInfo::BeginPrintedPage(platform::gfx::Canvas* dc, const std::string (&lines)[4], int left) {
    const platform::gfx::Surface& page = dc->Target();
    dc->SaveDC();
    dc->SetMapMode(platform::gfx::MapMode::Anisotropic);
    // max(1, width) keeps a zero-width surface from dividing by zero.
    dc->SetWindowExt({2100, -2100 * page.Height() / std::max(1, page.Width())});
    dc->SetViewportExt({page.Width(), page.Height()});
    dc->SetWindowOrg({0, 0});
    dc->SetViewportOrg({0, 0});
    dc->SetBkMode(platform::gfx::TRANSPARENT);
    dc->SetTextColor(platform::gfx::RGB(0, 0, 0));
    dc->SetTextAlign(platform::gfx::TA_LEFT | platform::gfx::TA_TOP);
    // A height of -60 asks for a character height of 60 logical units, and weight 700 is bold.
    dc->SelectFont(platform::gfx::Font::Create("Arial", -60, 700));
    for (int i = 0; i < 4; ++i) dc->TextOut(left, -120 - 80 * i, lines[i]);
}
