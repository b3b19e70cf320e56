# make build   build the program into build/bin/basisverbindungen
# make run     set up and build quietly (output in build/setup.log and build/build.log, shown only
#              when a step fails), compute the shipped example position B001 in a scratch folder
#              and render its report to PDF; ends with the paths of the report and the PDF
# make test    build with AddressSanitizer and UndefinedBehaviorSanitizer and run every test
# make check   the quick loop: build the tests that need no window (the checks, frame, report,
#              annex, material and common tests) without sanitizers in build/check and run them
# make alone   compile each test file changed since the last commit alone, with the flags of its test
#              program (FILES="tests/a_test.cpp ..." names others, FILES=all takes every test file):
#              the build compiles the test files eight to a unit, where a file that lacks an include
#              still builds when a file before it brings it (docs/testing.md)
# make coverage  build everything with gcov's branch counts in build/coverage, run every test,
#              print for each file of src/checks how many of its branches the tests reach, and fail
#              where the lines with a branch that no test reached and the committed list of them
#              (tests/checks/unreached_branches.txt, each with its reason) disagree
# make coverage-update  write that list anew from the last coverage run (no build, no test): the
#              entries still unreached keep their reasons, those reached now are left out, a new
#              line comes with the reason "?" to replace, an edited one with its old reason behind a
#              "?" ("?A3") to confirm (docs/testing.md)
# make generate          regenerate the screen glyph tables and the program's bitmaps
# make check-generated   check that the generators reproduce the committed tables and bitmaps
# make benchmark  build a release build; time the batch run of B001 against /bin/true and against
#              its file work alone, with its page faults, instructions and peak memory, then a
#              recomputation and the repaint of each tab; the processes run in a scratch folder under
#              TMPDIR (default /tmp); BENCH_BASELINE=PROGRAM times another build's batch run beside it
#              (several builds separated by ':', each as a baseline of its own)
# make programs  build every program that a make target builds, in the test tree of `make test`
#              (build/asan, from the objects the tests are built of): what the build holds (the program
#              with its window, its modules, the print-list viewer) and every program kept out of it
#              (EXCLUDE_FROM_ALL: the batch program of the release build, linked dynamically there, the
#              benchmark and its file floor, the generators); .ci/run builds it after `make test`, so
#              that no target breaks unseen
# make references  render the print-list viewer's test cases anew as the reference images under
#              tests/platform/print_list_references, and dump the main window's five pages of B001 anew
#              under tests/pages/main_window_references (check the changed images by eye)
# make fuzz      build the libFuzzer executable of the file readers with clang, one link
#              build/fuzz/bin/fuzz_<target> to it per reader (docs/fuzzing.md)
# make fuzz-run  run every fuzz target for FUZZ_SECONDS (default 60) each, as many at a time as there
#              are processors (FUZZ_PARALLEL); stops at the first finding
# make fuzz-test the fuzz step's own test: a reader with an endless loop planted in it fails the
#              step, a fuzzer stopped for seconds in the middle of an input does not

JOBS ?= $(shell nproc)
# ctest's jobs: a shard of the test programs counts as two (CMakeLists.txt), so that as many shards
# as JOBS compute side by side and one job more runs a test that mostly waits (the real window).
TEST_JOBS ?= $(shell echo $$((2 * $(JOBS) + 1)))
SCRATCH ?= $(CURDIR)/build/run

# The programs that CMakeLists.txt keeps out of the build; `make programs` names each. unit_tests is
# a test program (the tests that `make check` runs without sanitizers), which basis_tests compiles as
# well under `make test`.
EXCLUDED_PROGRAMS = $(filter-out unit_tests,$(shell sed -n 's/^ *add_executable.\([A-Za-z0-9_]*\) EXCLUDE_FROM_ALL.*/\1/p' CMakeLists.txt))

# The test tree: Debug with AddressSanitizer and UndefinedBehaviorSanitizer.
CONFIGURE_TEST_TREE = cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON >/dev/null

.PHONY: build run test check alone coverage coverage-update benchmark programs bench-setup benchmark-library references setup clean generate check-generated fuzz fuzz-run fuzz-test

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTS=OFF >/dev/null
	cmake --build build -j $(JOBS)

run:
	@JOBS=$(JOBS) bash scripts/run-example.sh $(CURDIR)/build $(SCRATCH)

test: setup
	$(CONFIGURE_TEST_TREE)
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ctest --output-on-failure -j $(TEST_JOBS)

check: setup
	cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Debug >/dev/null
	cmake --build build/check -j $(JOBS) --target checks_tests unit_tests
	VEK_HEADLESS=1 GTEST_BRIEF=1 build/check/bin/checks_tests
	VEK_HEADLESS=1 GTEST_BRIEF=1 build/check/bin/unit_tests

alone: setup
	cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@JOBS=$(JOBS) bash scripts/compile-alone.sh build/check $(FILES)

coverage: setup
	cmake -S . -B build/coverage -DCMAKE_BUILD_TYPE=Debug -DCOVERAGE=ON >/dev/null
	cmake --build build/coverage -j $(JOBS)
	find build/coverage -name '*.gcda' -delete
	cd build/coverage && ctest -j $(TEST_JOBS) >ctest.log 2>&1 || { cat ctest.log; exit 1; }
	@bash scripts/coverage-report.sh build/coverage

coverage-update:
	@bash scripts/coverage-report.sh --update build/coverage

benchmark: bench-setup
	cmake --build build/bench -j $(JOBS) --target report_run_benchmark
	build/bench/bin/report_run_benchmark

programs: benchmark-library
	$(CONFIGURE_TEST_TREE)
	cmake --build build/asan -j $(JOBS) --target all $(EXCLUDED_PROGRAMS)

bench-setup: benchmark-library
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=OFF >/dev/null

benchmark-library: setup
	@[ -f /usr/include/benchmark/benchmark.h ] || bash scripts/install-packages.sh libbenchmark-dev

references: setup
	$(CONFIGURE_TEST_TREE)
	cmake --build build/asan -j $(JOBS)
	PRINT_LIST_WRITE_REFERENCES=1 build/asan/bin/basis_tests --gtest_filter='Print_List_References.*'
	MAIN_WINDOW_WRITE_REFERENCES=1 build/asan/bin/basis_tests --gtest_filter='Main_Window_Run.EachPage*'

fuzz: setup
	@FUZZ_JOBS=$${FUZZ_JOBS:-$(JOBS)} bash scripts/fuzz.sh build

fuzz-run: fuzz
	@bash scripts/fuzz.sh run

fuzz-test: fuzz
	@bash tests/scripts/fuzz_step_test.sh scripts/fuzz.sh build/fuzz

generate: setup
	@bash scripts/generate.sh

check-generated: setup
	@bash scripts/generate.sh --check

clean:
	rm -rf build
