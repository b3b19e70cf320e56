// A report stream on a temporary file with the program's stdio table registered, so that the report
// writers can be run and their output compared as one byte string.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "common/host_bridge.h"
#include "report/paragraph_writer.h"
#include "test_support.h"

struct Report_Capture {
    std::FILE* stream = nullptr;

    // An unnamed temporary file: a stream of the file system as the report's own, without a folder
    // to make and remove for each capture.
    Report_Capture() {
        Register_Stdio_Table();
        stream = std::tmpfile();
        if (!stream) std::abort();
    }
    ~Report_Capture() {
        if (stream) std::fclose(stream);
    }
    Report_Capture(const Report_Capture&) = delete;
    Report_Capture& operator=(const Report_Capture&) = delete;

    // Everything written so far, read beside the stream so that its position stays where the writer
    // left it.
    std::string text() {
        std::fflush(stream);
        std::string bytes;
        char block[4096];
        off_t at = 0;
        for (ssize_t n; (n = pread(fileno(stream), block, sizeof block, at)) > 0; at += n) bytes.append(block, n);
        return bytes;
    }
};

// The report text that print writes on a fresh report, with the open paragraph ended afterwards, so
// that the next capture opens a block of its own.
inline std::string Paragraph_Of(const std::function<void(std::FILE*)>& print) {
    Report_Capture report;
    print(report.stream);
    OLI_End_Paragraph(report.stream);
    return report.text();
}

// Everything that write puts on a fresh report stream, layout lines included.
inline std::string Report_Of(const std::function<void(std::FILE*)>& write) {
    Register_Stdio_Table();
    return Capture_Output(write);
}
