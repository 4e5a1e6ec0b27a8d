/*
 * Carries out the record files' low-level input and output: a Win32 error kept per thread, files
 * replaced in one step through a ".new" temporary that is flushed to disk and then renamed,
 * appends and cuts through Win32 handles, file comparisons, and the buffered line reader and
 * writer. A helper that fails stores its error in a thread-local through NoteFileError and returns
 * false, so the caller can read ErrorOfLastFailure after ClearFileError. Before a replacement
 * renames anything, it asks HoldOfAfterBriefReaders whether the target is free, and it deletes a
 * temporary it could not use. CLineReader reads the file in buffered pieces and keeps a line that
 * spans two pieces in m_carry.
 */
#include "records/RecordFileIo.h"

#include "records/RecordFileIndex.h"
#include "station/FileWrites.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

thread_local unsigned long t_lastFileError = 0;
thread_local bool t_fileWaitsForbidden = false;

// Keeps the error of the system call that has just failed (see ErrorOfFailedFileCall); false, for
// the caller to return.
bool NoteFileError(unsigned long error = ErrorOfFailedFileCall())
{
    // A failure that reports no code of its own is kept as ERROR_WRITE_FAULT, so the kept error is
    // never 0.
    t_lastFileError = error != 0 ? error : ERROR_WRITE_FAULT;
    return false;
}

// The first CR or LF in [from, to), or `to` when there is none: sixteen bytes compared at a time,
// in the one pass over the line that finds its end.
const char* FindLineEnd(const char* from, const char* to)
{
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; to - from >= 16; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        // Each of the 16 mask bits marks a byte that is CR or LF. The lowest set bit is the first
        // such byte: for matches at bytes 3 and 9 the mask is 0b1000001000 and ctz gives 3.
        const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        if (found != 0)
            return from + __builtin_ctz(static_cast<unsigned>(found));
    }
#endif
    // Checks byte by byte the fewer than 16 bytes left after the wide loop, or the whole range
    // when SSE2 is absent.
    while (from != to && *from != '\r' && *from != '\n')
        ++from;
    return from;
}

}  // namespace

unsigned long ErrorOfLastFailure() { return t_lastFileError != 0 ? t_lastFileError : ERROR_WRITE_FAULT; }

void KeepFileError(unsigned long error) { NoteFileError(error); }

void ClearFileError()
{
    t_lastFileError = 0;
    ::SetLastError(0);
}

UniqueFile OpenFile(const std::wstring& path, const wchar_t* mode)
{
    // An empty path gives a null file and leaves the kept error as it was.
    if (path.empty())
        return UniqueFile();
    ::SetLastError(0);
    UniqueFile file(_wfopen(path.c_str(), mode));
    if (!file)
        NoteFileError();
    return file;
}

bool IsMissingFileError(unsigned long error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool FlushFile(std::FILE* file)
{
    ::SetLastError(0);
    errno = 0;
    return std::fflush(file) == 0 || NoteFileError(ErrorOfFailedWrite(file));
}

std::wstring TemporaryPathOf(const std::wstring& path) { return path + L".new"; }

FileHold HoldOf(const std::wstring& path)
{
    // Opened without sharing, the file refuses this open while any other handle to it is open.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // The handle is closed at once: the open only tests whether the file could be opened.
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return FileHold::Free;
    }
    const DWORD error = GetLastError();
    switch (error) {
    // A missing file or folder blocks nothing, so it counts as Free.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return FileHold::Free;
    // Only a sharing or lock conflict means another handle holds the file. Any other error, such
    // as access denied, is Refused and is not waited on.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        NoteFileError(error);
        return FileHold::Held;
    default:
        NoteFileError(error);
        return FileHold::Refused;
    }
}

bool FlushToDisk(const std::wstring& path)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return NoteFileError();
    // The handle is closed whether or not the flush succeeded.
    const bool flushed = FlushFileBuffers(h) != FALSE || NoteFileError();
    CloseHandle(h);
    return flushed;
}

void FileWaitsForbiddenOnThisThread() { t_fileWaitsForbidden = true; }

namespace {

void PauseBetweenLooks() { ::Sleep(25); }

std::atomic<LookPause> g_pauseBetweenLooks{PauseBetweenLooks};

}  // namespace

LookPause SetLookPauseForTesting(LookPause pause)
{
    // A null pause restores the 25 ms sleep.
    return g_pauseBetweenLooks.exchange(pause ? pause : PauseBetweenLooks);
}

FileHold HoldOfAfterBriefReaders(const std::wstring& path)
{
    // A reader that has the file open for a moment (a virus scanner, a backup, a viewer's refresh) is
    // waited for a little: only a file still held after that is one that cannot be replaced now.
    // The window's thread does not wait: its callers try a held file again at a later tick.
    constexpr int kLooks = 5;
    if (t_fileWaitsForbidden)
        return HoldOf(path);
    FileHold hold = HoldOf(path);
    // Only Held is looked at again: at most 5 looks with 4 pauses of 25 ms, about 100 ms. Free and
    // Refused are returned at once.
    for (int look = 1; look < kLooks && hold == FileHold::Held; ++look) {
        g_pauseBetweenLooks.load()();
        hold = HoldOf(path);
    }
    return hold;
}

bool ReplaceWithTemporary(const std::wstring& temporary, const std::wstring& target)
{
    // The steps run in order and stop at the first failure. The temporary's bytes are on disk
    // before the rename, so a crash leaves either the old target or the whole new one, and a held
    // target is never touched.
    const bool replaced = FlushToDisk(temporary) && HoldOfAfterBriefReaders(target) == FileHold::Free &&
                          (MoveFileExW(temporary.c_str(), target.c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE ||
                           NoteFileError());
    // The temporary is removed on every failure, so no ".new" file is left behind.
    if (!replaced)
        DeleteFileW(temporary.c_str());
    return replaced;
}

bool CopyThroughTemporary(const std::wstring& source, const std::wstring& target)
{
    // The hold is checked before copying, so a held target costs no copy.
    if (HoldOfAfterBriefReaders(target) != FileHold::Free)
        return false;
    const std::wstring temporary = TemporaryPathOf(target);
    if (!CopyFileW(source.c_str(), temporary.c_str(), FALSE)) {
        NoteFileError();
        DeleteFileW(temporary.c_str());
        return false;
    }
    return ReplaceWithTemporary(temporary, target);
}

bool CopyToNewFile(const std::wstring& from, const std::wstring& to)
{
    // Written whole under the temporary name, then renamed (never over a file that exists): a kill
    // at any moment leaves no part of a file at `to`.
    const std::wstring temporary = TemporaryPathOf(to);
    ::SetLastError(0);
    // An existing `to` is refused with ERROR_FILE_EXISTS. MoveFileExW without
    // MOVEFILE_REPLACE_EXISTING also fails if a file appears there meanwhile.
    if (GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES)
        return NoteFileError(ERROR_FILE_EXISTS);
    const bool copied = (CopyFileW(from.c_str(), temporary.c_str(), FALSE) || NoteFileError()) &&
                        FlushToDisk(temporary) &&
                        (MoveFileExW(temporary.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) || NoteFileError());
    if (!copied)
        DeleteFileW(temporary.c_str());
    return copied;
}

bool ReplaceFileWith(const std::wstring& path, std::string_view bytes)
{
    const std::wstring temporary = TemporaryPathOf(path);
    // WriteWholeFile deletes a temporary it could not write whole, and ReplaceWithTemporary
    // deletes it after any later failure.
    return WriteWholeFile(temporary,
                          [bytes](CBufferedWriter& out) {
                              out.Write(bytes);
                              return true;
                          }) &&
           ReplaceWithTemporary(temporary, path);
}

bool AppendToExistingFile(const std::wstring& path, std::string_view bytes)
{
    // Readers may go on reading; no other writer comes in while the bytes go in.
    HANDLE h = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return NoteFileError();
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        // WriteFile takes a DWORD count, so the bytes go in pieces of at most 16 MiB.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
        DWORD written = 0;
        ::SetLastError(0);
        // A short write that sets no error is kept as ERROR_DISK_FULL. The bytes it did write are
        // still counted in done.
        ok = (WriteFile(h, bytes.data() + done, chunk, &written, nullptr) && written == chunk) ||
             NoteFileError(::GetLastError() != 0 ? ::GetLastError() : ERROR_DISK_FULL);
        done += written;
    }
    CloseHandle(h);
    return ok;
}

namespace {

bool ReadAt(std::FILE* f, long long offset, std::vector<char>& out)
{
    // True only when every byte of out was read from offset.
    return _fseeki64(f, offset, SEEK_SET) == 0 && std::fread(out.data(), 1, out.size(), f) == out.size();
}

// Whether `file` holds the first and the last 64 KB of `prefix`'s `size` bytes at their places.
bool HoldsEndsOf(std::FILE* file, std::FILE* prefix, long long size)
{
    // For a 100 KB prefix the pieces start at 0 and 36 KB. Below 64 KB both offsets are 0, and an
    // empty prefix compares zero bytes and holds.
    const long long piece = std::min<long long>(size, 1 << 16);
    std::vector<char> x(static_cast<size_t>(piece)), y(static_cast<size_t>(piece));
    for (long long offset : {0LL, size - piece})
        if (!ReadAt(file, offset, x) || !ReadAt(prefix, offset, y) || x != y)
            return false;
    return true;
}

// The size of an open file (-1 when it cannot be asked).
long long SizeOf(std::FILE* f)
{
    // Leaves the file position at the end, so callers seek back before reading.
    return _fseeki64(f, 0, SEEK_END) == 0 ? _ftelli64(f) : -1;
}

}  // namespace

bool SameBytes(const std::wstring& a, const std::wstring& b)
{
    UniqueFile fa = OpenFile(a, L"rb");
    UniqueFile fb = OpenFile(b, L"rb");
    if (!fa || !fb)
        return false;
    const long long size = SizeOf(fa.get());
    if (size < 0 || size != SizeOf(fb.get()) || _fseeki64(fa.get(), 0, SEEK_SET) != 0 ||
        _fseeki64(fb.get(), 0, SEEK_SET) != 0)
        return false;
    // Reads both files in 1 MiB pieces. A short read of a that b matches ends the loop; when the
    // size is a multiple of the piece, the final reads both return 0.
    std::vector<char> x(1 << 20), y(1 << 20);
    for (;;) {
        const size_t n = std::fread(x.data(), 1, x.size(), fa.get());
        if (std::fread(y.data(), 1, y.size(), fb.get()) != n || std::memcmp(x.data(), y.data(), n) != 0)
            return false;
        if (n < x.size())
            return !std::ferror(fa.get()) && !std::ferror(fb.get());
    }
}

bool BeginsWithFile(const std::wstring& path, const std::wstring& prefix)
{
    UniqueFile file = OpenFile(path, L"rb");
    UniqueFile start = OpenFile(prefix, L"rb");
    if (!file || !start)
        return false;
    const long long size = SizeOf(start.get());
    return size >= 0 && SizeOf(file.get()) >= size && HoldsEndsOf(file.get(), start.get(), size);
}

long long MendBrokenLastLine(const std::wstring& path, long long completeBytes, long long size, char separator)
{
    // Nothing lies beyond the last line end, so there is nothing to mend.
    if (size <= completeBytes)
        return size;
    // No record line is anywhere near this long: a longer tail is cut without being read.
    constexpr long long LONGEST_LAST_LINE = 4096;
    // Only the file's last bytes are read: for size 10000 and completeBytes 9950, the 50 bytes
    // from offset 9950.
    std::string tail(static_cast<size_t>(std::min(size - completeBytes, LONGEST_LAST_LINE)), '\0');
    if (UniqueFile file = OpenFile(path, L"rb")) {
        if (_fseeki64(file.get(), size - static_cast<long long>(tail.size()), SEEK_SET) != 0 ||
            std::fread(&tail[0], 1, tail.size(), file.get()) != tail.size())
            return -1;
    } else {
        return -1;
    }
    // A tail of 4096 bytes or more is never tested and is cut. A whole record line gets CR LF, and
    // the new size is two bytes longer.
    if (size - completeBytes < LONGEST_LAST_LINE && IsWholeRecordLine(tail, separator))
        return AppendToExistingFile(path, "\r\n") ? size + 2 : -1;
    return TruncateFileTo(path, completeBytes) ? completeBytes : -1;
}

bool TruncateFileTo(const std::wstring& path, long long size)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return NoteFileError();
    LARGE_INTEGER at;
    at.QuadPart = size;
    // The file pointer is set before SetEndOfFile, which cuts the file at the pointer.
    const bool ok = (SetFilePointerEx(h, at, nullptr, FILE_BEGIN) && SetEndOfFile(h)) || NoteFileError();
    CloseHandle(h);
    return ok;
}

bool CLineReader::Fill()
{
    if (m_eof)
        return false;
    // Advancing by the previous piece's length keeps m_bufferOffset at the file offset of the
    // buffer's first byte.
    m_bufferOffset += static_cast<long long>(m_len);
    m_pos = 0;
    m_len = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
    if (m_len == 0) {
        m_eof = true;
        // A zero-byte read counts as a failure only when the stream's error flag is set; otherwise
        // it is the end of the file.
        if (std::ferror(m_file))
            m_failed = true;
        return false;
    }
    return true;
}

void CLineReader::SkipByteOrderMark()
{
    m_started = true;
    static const char kMark[] = "\xEF\xBB\xBF";
    // The mark is looked for only in the first piece, which the constructor makes at least 3
    // bytes. A file with a mark is never in plain form.
    if (Fill() && m_len >= 3 && std::memcmp(m_buffer.data(), kMark, 3) == 0) {
        m_pos = 3;
        m_plainLineEnds = false;
    }
}

bool CLineReader::ReadLineEnd()
{
    int crs = 0;
    bool lf = false;
    // CRs are counted across refills. Only exactly one CR followed by an LF counts as CR LF; CR CR
    // LF, a lone CR and a lone LF all end the line but are not plain.
    while ((m_pos < m_len || Fill()) && m_buffer[m_pos] == '\r') {
        ++crs;
        ++m_pos;
    }
    if ((m_pos < m_len || Fill()) && m_buffer[m_pos] == '\n') {
        lf = true;
        ++m_pos;
    }
    // Set after the line end, so CompleteBytes is the file offset just past it.
    m_completeBytes = m_bufferOffset + static_cast<long long>(m_pos);
    return crs == 1 && lf;
}

bool CLineReader::Next(std::string_view* line, bool* complete)
{
    if (!m_started)
        SkipByteOrderMark();
    // The previous line's view may point into m_carry, which stays valid only until this call.
    m_carry.clear();
    bool any = false;
    for (;;) {
        // At the end of the file, bytes read without a line end become a last line with complete
        // false. A file that ends right after a line end returns false.
        if (m_pos >= m_len && !Fill()) {
            if (!any)
                return false;
            *line = m_carry;
            if (complete)
                *complete = false;
            return true;
        }
        any = true;
        const char* start = m_buffer.data() + m_pos;
        const size_t at = static_cast<size_t>(FindLineEnd(start, m_buffer.data() + m_len) - m_buffer.data());
        const size_t n = at - m_pos;
        // No line end in this piece: the part read goes to m_carry and the next piece is read.
        if (at == m_len) {
            m_carry.append(start, n);
            m_pos = m_len;
            continue;
        }
        m_pos += n;
        // A line end that runs to the buffer's end needs the next piece of the file: the line is
        // kept before the buffer is filled again.
        size_t after = m_pos;
        while (after < m_len && m_buffer[after] == '\r')
            ++after;
        // ReadLineEnd refills the buffer when the CRs reach its end, so the line is copied into
        // m_carry first. A line begun in an earlier piece is already in m_carry. Otherwise the
        // view points into the buffer without a copy.
        if (after == m_len || !m_carry.empty()) {
            m_carry.append(start, n);
            *line = m_carry;
        } else {
            *line = std::string_view(start, n);
        }
        // ReadLineEnd comes first so it runs even after m_plainLineEnds has turned false.
        m_plainLineEnds = ReadLineEnd() && m_plainLineEnds;
        if (complete)
            *complete = true;
        return true;
    }
}

bool CLineReader::Next(std::string& line, bool* complete)
{
    std::string_view view;
    if (!Next(&view, complete))
        return false;
    // The line is copied because the view lasts only until the next read.
    line.assign(view.data(), view.size());
    return true;
}

bool CBufferedWriter::Flush()
{
    if (!m_out.empty()) {
        ::SetLastError(0);
        errno = 0;
        // A null file counts as a failed write. The buffered bytes are dropped either way, and
        // m_failed stays set for later flushes.
        if (!m_file || std::fwrite(m_out.data(), 1, m_out.size(), m_file) != m_out.size())
            m_failed = !NoteFileError(ErrorOfFailedWrite(m_file));
        m_out.clear();
    }
    return !m_failed;
}

bool WriteWholeFile(const std::wstring& path, const std::function<bool(CBufferedWriter&)>& fill)
{
    bool written = false;
    if (UniqueFile file = OpenFile(path, L"wb")) {
        CBufferedWriter out(file.get());
        // Stops at the first failure: fill, then the writer's buffer, then the C runtime's buffer.
        // The file is closed at the end of this block, before any delete.
        written = fill(out) && out.Flush() && FlushFile(file.get());
    }
    if (!written)
        DeleteFileW(path.c_str());
    return written;
}

long long CompleteLinesEnd(std::FILE* file)
{
    if (_fseeki64(file, 0, SEEK_END) != 0)
        return -1;
    long long end = _ftelli64(file);
    std::vector<char> chunk(1 << 16);
    // Scans back in 64 KB pieces for the last CR or LF. For "a\r\nbc" the LF is at index 2, so 3
    // is returned. A file with no line end gives 0.
    while (end > 0) {
        const long long start = std::max(0LL, end - static_cast<long long>(chunk.size()));
        const size_t n = static_cast<size_t>(end - start);
        if (_fseeki64(file, start, SEEK_SET) != 0 || std::fread(chunk.data(), 1, n, file) != n)
            return -1;
        for (size_t i = n; i > 0; --i)
            if (chunk[i - 1] == '\n' || chunk[i - 1] == '\r')
                return start + static_cast<long long>(i);
        end = start;
    }
    return 0;
}
