#pragma once
// The save-file channel: every start-up file and every saved game passes
// through these functions, one file at a time, in blocks of 102,400 bytes.
//
// A reader never sees bytes that are not in the file: a read past the end
// gives zeros and marks the file damaged, and the mark stays until the next
// open, so a loader checks once, after the whole file. Writes go to a
// temporary file of this process that replaces the target only when
// CloseGameFile has written and synced everything and read it back from the
// disc as written (its length and checksum); the folder is synced after the
// rename.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

inline constexpr size_t kGameFileBlock = 102400;

// CloseGameFile's results.
inline constexpr int kGameFileClosed = 0;      // closed, everything read or written well
inline constexpr int kGameFileFailed = 1;      // a write failed, or the file read was damaged
inline constexpr int kGameFileNotOpen = -1;    // there was no file to close

// Opens the one channel file with "rb" or "wb". NULL when it cannot be
// opened or another file is still open.
FILE* OpenGameFile(const std::string& path, const char* mode);
void ReadGameFile(void* dest, size_t count, FILE* file);
void SkipGameFile(void* ignored, size_t count, FILE* file);
void WriteGameFile(const void* source, size_t size, size_t count, FILE* file);
// A write that failed, or whose file did not read back as written, removes
// its temporary file and leaves the target as it was.
int CloseGameFile(FILE* file);
// The same, and a temporary file read back as written replaces the target
// only when `accept`, given its path, takes it. `accept` may read it
// through this channel; the channel is closed when it returns.
int CloseGameFile(FILE* file, const std::function<bool(const std::string& written)>& accept);

// Opens `path` for reading, runs `load` on it and closes it. False, with the
// reason in `why`, when the file cannot be opened, `load` fails, or the file
// turned out damaged or short.
bool ReadWholeGameFile(const std::string& path, const std::function<bool(FILE*)>& load,
                       std::string* why = nullptr);

// CRC-32 of every byte read, skipped or written so far on the open file;
// 0 when none is open.
uint32_t GameFileChecksum();
// The same checksum of bytes in memory.
uint32_t ChecksumOf(const void* bytes, size_t count);

// The system's reason for the last failure to open, write, flush or replace
// a file ("No space left on device"), or the channel's own when the file
// read back was not the file written; empty when there was none (a field
// no reader would take marks the write damaged without a reason).
const std::string& GameFileFailureReason();
// The temporary files that writes of `target` left behind, their process
// gone, removed (and the fixed `<target>.tmp` of earlier versions); nothing
// else in its folder is touched. How many.
int RemoveStaleGameFileTemporaries(const std::string& target);
// Tests watch the syncs through this (nullptr: fsync).
void SetGameFileSyncHook(int (*sync)(int fd));

// Tools that map a saved game's fields (the damage run) watch every read:
// each field's place in the file and width (`bytes`: a run of bytes such as
// a text's letters, not a number), and where each section starts. nullptr
// stops watching.
class GameFileWatch {
public:
    virtual ~GameFileWatch() = default;
    virtual void Field(uint64_t offset, size_t width, bool bytes) = 0;
    virtual void Section(const char* name) = 0;
};
void SetGameFileWatch(GameFileWatch* watch);
// A reader names the section it starts; nothing unless a watch is set.
void NoteGameFileSection(const char* name);

// A saved game holds shorter texts than the start-up files: its reader sets
// the limit once the file is open, and until the next open a text field
// longer than `maxLength` letters, or one with a NUL among them, marks the
// file damaged. Set on a file open for writing, such a text marks the write
// damaged: it is never written for a reader to refuse.
void LimitGameFileTexts(int32_t maxLength);
// Whether a text field of that length may be read from the open file; false
// marks it damaged.
bool GameFileTextLengthFits(int32_t length);
// The letters of a text field read: a NUL among them, under a limit, marks
// the file damaged.
void CheckGameFileTextLetters(std::string_view letters);

bool GameFileIsOpen();
// True once the file read or written has gone wrong; cleared by the next open.
bool GameFileDamaged();
// For a reader that finds a field that makes no sense.
void MarkGameFileDamaged(const char* why);
// Bytes not yet read from the file open for reading; 0 otherwise.
uint64_t GameFileBytesLeft();
// Closes whatever is open (a write is abandoned) and clears the channel.
void ResetGameFileChannel();

// Fields of the record format: little-endian, fixed widths. A figure no
// reader takes (not below 1e15 in size, or not a number) marks the write
// damaged.
void SaveByte(FILE* file, uint8_t v);
void SaveWord(FILE* file, uint16_t v);
void SaveInt16(FILE* file, int16_t v);
void SaveInt32(FILE* file, int32_t v);
void SaveUInt32(FILE* file, uint32_t v);
void SaveDouble(FILE* file, double v);
// A text field: its int32 length, then its bytes (a text longer than any
// reader accepts marks the file damaged and is cut).
void SaveTextField(FILE* file, std::string_view text);
uint8_t LoadByte(FILE* file);
uint16_t LoadWord(FILE* file);
int16_t LoadInt16(FILE* file);
int32_t LoadInt32(FILE* file);
uint32_t LoadUInt32(FILE* file);
double LoadDouble(FILE* file);

// Reads an int32 count of items that each take at least `minItemBytes` in
// the file. A negative count, or one the rest of the file could not hold,
// marks the file damaged and gives 0, before anything is allocated.
int32_t LoadCount(FILE* file, size_t minItemBytes);

// Section markers are text fields ("TEST1", "BXQT"); a different one marks
// the file damaged and gives false.
void SaveMarker(FILE* file, const char* marker);
bool LoadMarker(FILE* file, const char* marker);
