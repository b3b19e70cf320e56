#!/usr/bin/env bash
# Installs what building and testing need when it is missing (Debian packages).
set -e
need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v make >/dev/null 2>&1 || need+=(make)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/gmock/gmock.h ] || need+=(libgmock-dev)
command -v pkg-config >/dev/null 2>&1 || need+=(pkg-config)
pkg-config --exists cairo 2>/dev/null || need+=(libcairo2-dev)
# LLVM's linker, which links the sanitizer build's test programs several times faster than the
# default one.
command -v ld.lld >/dev/null 2>&1 || need+=(lld)
# The print-list viewer: the Liberation fonts of its text and tables and the DejaVu Sans of the
# signs they lack, which it loads by file path, and poppler's tools, with which the tests read its
# PDF back.
[ -f /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf ] || need+=(fonts-liberation2)
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ] || need+=(fonts-dejavu-core)
command -v pdftoppm >/dev/null 2>&1 || need+=(poppler-utils)
# The host stand-in's window: SDL2, and a virtual X server (with xauth for the cookie of its
# display) for the tests that drive a real window.
pkg-config --exists sdl2 2>/dev/null || need+=(libsdl2-dev)
command -v Xvfb >/dev/null 2>&1 || need+=(xvfb)
command -v xauth >/dev/null 2>&1 || need+=(xauth)
# The tests that drive the real window as a person does: xdotool for pointer and keys, xwd
# (x11-apps) for screenshots of the X window.
command -v xdotool >/dev/null 2>&1 || need+=(xdotool)
command -v xwd >/dev/null 2>&1 || need+=(x11-apps)
# The tests that hold a step of the program from outside (a write, a flush, a rename) while a window
# and a batch run share a position, one of them in a PID namespace of its own, and those that make a
# step fail as a full disk does.
command -v strace >/dev/null 2>&1 || need+=(strace)
command -v unshare >/dev/null 2>&1 || need+=(util-linux)
bash "$(dirname "$0")/install-packages.sh" "${need[@]}"
