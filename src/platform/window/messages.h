/*
 * Gives the window layer its own copies of the Windows API's message numbers, window and class
 * style bits, button and owner-draw codes, mouse key flags, virtual-key codes and message-box
 * kinds and answers. They are plain constants with no types of their own. Messages and answers are
 * compared for equality. Styles, owner-draw states and mouse key flags are bits that are or-ed
 * together and tested with a mask.
 */
#pragma once
// Message numbers, styles, key codes and flags, with the values the game's
// code and its data were written against.
#include <cstdint>

namespace platform::win {

// Messages.
inline constexpr uint32_t WM_NULL = 0x0000;
// Keyboard messages start at 0x100 and mouse messages run from 0x200 to 0x20A, so a range test
// such as msg >= WM_MOUSEMOVE && msg <= WM_MOUSEWHEEL picks out the mouse ones and leaves out
// WM_PARENTNOTIFY at 0x210.
inline constexpr uint32_t WM_CREATE = 0x0001;
inline constexpr uint32_t WM_DESTROY = 0x0002;
inline constexpr uint32_t WM_MOVE = 0x0003;
inline constexpr uint32_t WM_SIZE = 0x0005;
inline constexpr uint32_t WM_ACTIVATE = 0x0006;
inline constexpr uint32_t WM_SETFOCUS = 0x0007;
inline constexpr uint32_t WM_KILLFOCUS = 0x0008;
inline constexpr uint32_t WM_ENABLE = 0x000A;
inline constexpr uint32_t WM_SETREDRAW = 0x000B;
inline constexpr uint32_t WM_PAINT = 0x000F;
inline constexpr uint32_t WM_CLOSE = 0x0010;
inline constexpr uint32_t WM_QUIT = 0x0012;
inline constexpr uint32_t WM_ERASEBKGND = 0x0014;
inline constexpr uint32_t WM_SHOWWINDOW = 0x0018;
inline constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
inline constexpr uint32_t WM_SETCURSOR = 0x0020;
inline constexpr uint32_t WM_GETMINMAXINFO = 0x0024;
inline constexpr uint32_t WM_DRAWITEM = 0x002B;
inline constexpr uint32_t WM_MEASUREITEM = 0x002C;
inline constexpr uint32_t WM_NOTIFY = 0x004E;
inline constexpr uint32_t WM_HELP = 0x0053;
inline constexpr uint32_t WM_KEYDOWN = 0x0100;
inline constexpr uint32_t WM_KEYUP = 0x0101;
inline constexpr uint32_t WM_CHAR = 0x0102;
inline constexpr uint32_t WM_INITDIALOG = 0x0110;
inline constexpr uint32_t WM_COMMAND = 0x0111;
inline constexpr uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr uint32_t WM_TIMER = 0x0113;
inline constexpr uint32_t WM_HSCROLL = 0x0114;
inline constexpr uint32_t WM_VSCROLL = 0x0115;
inline constexpr uint32_t WM_INITMENUPOPUP = 0x0117;
inline constexpr uint32_t WM_MENUSELECT = 0x011F;
inline constexpr uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr uint32_t WM_RBUTTONDBLCLK = 0x0206;
inline constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
inline constexpr uint32_t WM_MBUTTONUP = 0x0208;
inline constexpr uint32_t WM_MOUSEWHEEL = 0x020A;
inline constexpr uint32_t WM_PARENTNOTIFY = 0x0210;
inline constexpr uint32_t WM_CAPTURECHANGED = 0x0215;
inline constexpr uint32_t WM_MOUSELEAVE = 0x02A3;
// Numbers from WM_USER up are free for the program's own messages; none of the messages listed
// above fall in that range.
inline constexpr uint32_t WM_USER = 0x0400;

// Window styles.
inline constexpr uint32_t WS_OVERLAPPED = 0x00000000;
// WS_OVERLAPPED is zero, so a style can only be compared with it and never tested for it with a
// mask. The other styles are single bits, except WS_CAPTION, which sets the two bits 0x00800000
// and 0x00400000.
inline constexpr uint32_t WS_POPUP = 0x80000000;
inline constexpr uint32_t WS_CHILD = 0x40000000;
inline constexpr uint32_t WS_VISIBLE = 0x10000000;
inline constexpr uint32_t WS_DISABLED = 0x08000000;
inline constexpr uint32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr uint32_t WS_CAPTION = 0x00C00000;
inline constexpr uint32_t WS_VSCROLL = 0x00200000;
inline constexpr uint32_t WS_HSCROLL = 0x00100000;
inline constexpr uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr uint32_t WS_TABSTOP = 0x00010000;
// Shares its bit with WS_TABSTOP, so a mask test cannot tell the two apart: a style with
// 0x00010000 set answers yes to both.
inline constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000;

// Class styles that matter to us.
inline constexpr uint32_t CS_VREDRAW = 0x0001;
// Class styles are bits and may be combined, e.g. CS_HREDRAW | CS_VREDRAW is 0x3.
inline constexpr uint32_t CS_HREDRAW = 0x0002;
inline constexpr uint32_t CS_DBLCLKS = 0x0008;
inline constexpr uint32_t CS_SAVEBITS = 0x0800;

// Button styles and notifications.
inline constexpr uint32_t BS_PUSHBUTTON = 0x0;
// The button kind is a number in the low four bits, not a flag. BS_OWNERDRAW 0xB also contains
// BS_DEFPUSHBUTTON's bit 0x1, so test (style & BS_TYPEMASK) == BS_OWNERDRAW rather than style &
// BS_OWNERDRAW.
inline constexpr uint32_t BS_DEFPUSHBUTTON = 0x1;
inline constexpr uint32_t BS_OWNERDRAW = 0xB;
inline constexpr uint32_t BS_TYPEMASK = 0xF;
// The notification code a click reports along with the control's id; because it is zero, it must
// be compared and cannot be masked.
inline constexpr uint32_t BN_CLICKED = 0;

// Owner-draw requests.
inline constexpr uint32_t ODT_BUTTON = 4;
// ODT_ values name what is being drawn and are compared. ODA_ values say why it is drawn and ODS_
// values give its state; both are bits that may be combined, e.g. ODS_SELECTED | ODS_FOCUS is
// 0x11.
inline constexpr uint32_t ODT_MENU = 1;
inline constexpr uint32_t ODA_DRAWENTIRE = 1;
inline constexpr uint32_t ODA_SELECT = 2;
inline constexpr uint32_t ODA_FOCUS = 4;
inline constexpr uint32_t ODS_SELECTED = 0x1;
inline constexpr uint32_t ODS_GRAYED = 0x2;
inline constexpr uint32_t ODS_DISABLED = 0x4;
inline constexpr uint32_t ODS_CHECKED = 0x8;
inline constexpr uint32_t ODS_FOCUS = 0x10;

// Mouse key flags.
inline constexpr uint32_t MK_LBUTTON = 0x0001;
// Bits for the buttons and modifier keys held during a mouse message; several may be set at once.
inline constexpr uint32_t MK_RBUTTON = 0x0002;
inline constexpr uint32_t MK_SHIFT = 0x0004;
inline constexpr uint32_t MK_CONTROL = 0x0008;
inline constexpr uint32_t MK_MBUTTON = 0x0010;

// Virtual keys.
inline constexpr uint32_t VK_LBUTTON = 0x01;
inline constexpr uint32_t VK_RBUTTON = 0x02;
inline constexpr uint32_t VK_MBUTTON = 0x04;
inline constexpr uint32_t VK_BACK = 0x08;
inline constexpr uint32_t VK_TAB = 0x09;
inline constexpr uint32_t VK_RETURN = 0x0D;
inline constexpr uint32_t VK_SHIFT = 0x10;
inline constexpr uint32_t VK_CONTROL = 0x11;
// VK_MENU is the Alt key.
inline constexpr uint32_t VK_MENU = 0x12;
inline constexpr uint32_t VK_ESCAPE = 0x1B;
inline constexpr uint32_t VK_SPACE = 0x20;
inline constexpr uint32_t VK_PRIOR = 0x21;
inline constexpr uint32_t VK_NEXT = 0x22;
inline constexpr uint32_t VK_END = 0x23;
inline constexpr uint32_t VK_HOME = 0x24;
inline constexpr uint32_t VK_LEFT = 0x25;
inline constexpr uint32_t VK_UP = 0x26;
inline constexpr uint32_t VK_RIGHT = 0x27;
inline constexpr uint32_t VK_DOWN = 0x28;
inline constexpr uint32_t VK_INSERT = 0x2D;
inline constexpr uint32_t VK_DELETE = 0x2E;
inline constexpr uint32_t VK_F1 = 0x70;
// Letters and digits are their upper-case ASCII codes ('A' = 0x41, '0' = 0x30).

// The repeat flag of a key-down's long parameter: the key was already down.
inline constexpr intptr_t KF_REPEAT_BIT = intptr_t{1} << 30;

// Message-box kinds and answers.
inline constexpr uint32_t MB_OK = 0x0;
// The box kind is a number in the low four bits and the icon a number in the next four, so callers
// mask with MB_TYPEMASK before comparing. For example, MB_YESNO | MB_ICONQUESTION is 0x24.
inline constexpr uint32_t MB_OKCANCEL = 0x1;
inline constexpr uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr uint32_t MB_YESNO = 0x4;
inline constexpr uint32_t MB_RETRYCANCEL = 0x5;
inline constexpr uint32_t MB_TYPEMASK = 0xF;
inline constexpr uint32_t MB_ICONERROR = 0x10;
inline constexpr uint32_t MB_ICONQUESTION = 0x20;
inline constexpr uint32_t MB_ICONWARNING = 0x30;
inline constexpr uint32_t MB_ICONINFORMATION = 0x40;
// The answer a box returns names the button that was chosen. IDOK and IDCANCEL have the same
// values as the print preview's Print and Close button ids, 1 and 2.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDRETRY = 4;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

}  // namespace platform::win
