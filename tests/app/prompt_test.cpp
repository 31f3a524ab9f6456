// The setting prompts in-process: where the input fields stand, what row 5
// shows after the prompts, and what an escape leaves there.
#include <gtest/gtest.h>

#include <sstream>

#include "app/app.h"
#include "card/card.h"
#include "platform/host/machine.h"
#include "screen/screen.h"
#include "tests/support/run_in_process.h"
#include "tests/support/run_kxsetenv.h"
#include "tests/support/temp_folder.h"

namespace {

struct Prompts {
    test_support::TempFolder dir{"kxprompt"};
    std::ostringstream screens, out;
    std::vector<scenario::Screen> shots;

    explicit Prompts(const std::string &keys) {
        std::filesystem::create_directories(dir / "KORIMUND");
        host::Config config = test_support::program_config(dir.path(), keys);
        config.screens = &screens;
        config.standard_output = &out;
        host::start(config);
        reset_setup_state();
        saved_cursor_shape = set_cursor_shape(0x2020, 0);
    }
    void stop() {
        host::stop();
        shots = test_support::parse_snapshots(screens.str());
    }
};

struct FieldCase {
    const char *name;
    uint16_t (*prompt)(void);
    const char *label;
    int col;    // first cell of the field
    int cells;  // cells in 0x70
    const char *text;
};

}  // namespace

TEST(Prompt, FieldStandsBesideItsLabel) {
    const FieldCase cases[] = {
        {"base address", prompt_base_address, "Base I/O address: ", 23, 4, "2AD6"},
        {"install path", prompt_path, "Korimundaplex pathname: ", 30, 43, "C:\\KORIMUND"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Prompts p("Enter Enter Enter");
        EXPECT_EQ(c.prompt(), 1);
        p.stop();
        ASSERT_FALSE(p.shots.empty());
        const auto &field = p.shots[0];
        const int label_col = c.col - int(strlen(c.label));
        EXPECT_EQ(field.cells(14, label_col - 2, int(strlen(c.label)) + 2),
                  std::string("  ") + c.label);
        EXPECT_EQ(field.attr(14, label_col), 0x1Fu);
        EXPECT_EQ(field.attr(14, c.col - 1), 0x1Fu);
        for (int i = 0; i < c.cells; ++i)
            EXPECT_EQ(field.attr(14, c.col + i), 0x70u) << i;
        EXPECT_EQ(field.attr(14, c.col + c.cells), 0x1Fu);
        EXPECT_EQ(field.cells(14, c.col, int(strlen(c.text))), c.text);
        EXPECT_EQ(field.cursor, "14 " + std::to_string(c.col) + " shown");
        EXPECT_FALSE(host::cursor_visible());
    }
}

TEST(Prompt, RowFiveAfterThePrompts) {
    {
        SCOPED_TRACE("nothing asked: the summary, address in four columns");
        Prompts p("");
        ask_base = ask_irq = ask_path = 0;
        current_base = 0x300;
        current_irq = 5;
        EXPECT_EQ(run_setting_prompts(), 1);
        p.stop();
        const auto &s = p.shots.back();
        const std::string summary = " -  Base I/O Address:  300  *  Interrupt: 5  - ";
        EXPECT_EQ(s.cells(5, 15, int(summary.size())), summary);
        EXPECT_EQ(s.attr(5, 15), 0x1Eu);
        EXPECT_EQ(s.cells(5, 14, 1), "\u2591");
        EXPECT_EQ(s.attr(5, 14), 0x38u);
        EXPECT_EQ(p.out.str(), "");
    }
    {
        SCOPED_TRACE("Esc in the menu: row 5 blank, the error line printed");
        Prompts p("Esc");
        ask_base = ask_path = 0;
        EXPECT_EQ(run_setting_prompts(), 0);
        p.stop();
        const auto &s = p.shots.back();
        EXPECT_EQ(s.cells(5, 0, 80), std::string(80, ' '));
        EXPECT_EQ(s.attr(5, 40), 0x07u);
        EXPECT_EQ(p.out.str(), "Error in Interrupt detection.\n");
    }
}
