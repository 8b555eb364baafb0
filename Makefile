# A thin front on the CMake presets.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp')

# $(call build,PRESET,TARGET)
build = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1) -j $(JOBS) --target $(2)

.PHONY: play test bench soak soak-faults soak-kill soak-slow soak-flood soak-ranking soak-fuzz soak-monkey sanitize format check-format packages clean

play: packages
	$(call build,release,corvallen corvallen-server)
	build/release/bin/corvallen $(ARGS)

test: packages
	$(call build,release,all)
	ctest --preset release -j $(JOBS)

# On a display of its own and without the GPU, and with the server's files on a real disk.
# Without -noreset the X server would turn the next window away while it resets after the last.
bench: packages
	$(call build,release,corvallen-bench)
	TMPDIR=$(CURDIR)/build/release SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1920x1080x24 -noreset' \
		build/release/bin/corvallen-bench $(ARGS)

# Records a battle that crosses the edge of the area through SDL's disk audio driver, in real time, and measures
# the mix: see docs/battle.md.
.PHONY: listen
listen: packages
	$(call build,release,corvallen-listen content)
	build/release/bin/corvallen-listen tools/sound/edge_battle.road build/release/listen

# The long trials: see docs/soak.md.
soak: soak-faults soak-kill soak-slow soak-flood soak-ranking soak-fuzz soak-monkey

# $(call soak_trial,TEST_BINARY,GTEST_FILTER)
soak_trial = $(call build,release,$(1)) && build/release/test-bin/$(1) --gtest_filter='$(2)'

soak-faults: packages
	$(call soak_trial,fault_tests,RequestFaultsSoak.*)

soak-kill: packages
	$(call soak_trial,fault_tests,Kills.Soak)

soak-slow: packages
	$(call soak_trial,server_tests,SlowClients.Soak)

soak-flood: packages
	$(call soak_trial,server_tests,Floods.*Soak)

soak-ranking: packages
	$(call soak_trial,server_tests,RankingFlood.Soak)

soak-fuzz: packages
	@tools/install_packages.sh tests/soak/packages.txt
	$(call build,release,content)
	$(call build,fuzz,corvallen-fuzz)
	tests/soak/fuzz.sh build/release/content $(FUZZ_SECONDS)

soak-monkey: packages
	$(call build,sanitize,corvallen-drive content)
	tests/soak/monkey.sh build/sanitize/bin/corvallen-drive

sanitize: packages
	$(call build,sanitize,all)
	ctest --preset sanitize -j $(JOBS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@tools/install_packages.sh packages.txt

clean:
	rm -rf build
