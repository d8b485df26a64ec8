// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Built into every program of the sanitizer build: the sanitizers' settings,
// so that they hold however a test or a developer starts the program. Any
// report ends the process with status 86, which no test or program exit
// status uses.
extern "C" {

const char *__asan_default_options() { return "exitcode=86:detect_leaks=1"; }

const char *__lsan_default_options() {
    return "exitcode=86:print_suppressions=0:suppressions=" OHMTRAIL_LSAN_SUPPRESSIONS;
}

const char *__ubsan_default_options() { return "exitcode=86:print_stacktrace=1"; }

}  // extern "C"
