#include "text/cp437.h"

#include <gtest/gtest.h>

TEST(Cp437, LiteralsConvertAtCompileTime) {
    EXPECT_EQ(std::string("Größe ≤ 5 m²"_cp), "Gr\x94\xE1" "e \xF3 5 m\xFD");
    EXPECT_EQ(std::string("«Deutschland»"_cp), "\xAE" "Deutschland\xAF");
    EXPECT_EQ(std::string("╬bF╬r γ ║ ╗ î"_cp), "\xCE" "bF\xCEr \xC0 \xBA \xBB \x8C");
    EXPECT_EQ(std::string("ÄÖÜäöüß"_cp), "\x8E\x99\x9A\x84\x94\x81\xE1");
    EXPECT_EQ(std::string("!§$%&/()=?"_cp), "!\x15$%&/()=?");   // the section sign at CP437's 0x15
    EXPECT_EQ(To_Cp437("§ 3"), "\x15 3");
}

// A formula text: every sign at the report font's byte, everything else as "…"_cp writes it.
TEST(Cp437, FormulaLiteralsWriteTheReportFontsBytes) {
    EXPECT_EQ(std::string("F╬\\v,Rd╬r = α╬\\v╬r / γ╬\\M2╬r  ⇒  U ≤ 1"_rf),
              "F\xCE\\v,Rd\xCEr = \xBA\xCE\\v\xCEr / \xC0\xCE\\M2\xCEr  \x88  U \xF3 1");
    EXPECT_EQ(std::string("∥⊥⇒‰⌀Δθ" "Σψαβχεγη" "λμνπρστ³"_rf),
              "\x86\x87\x88\x89\x8C\xA3\xDA" "\xB2\xB8\xBA\xBB\xBC\xBE\xC0\xC1" "\xC5\xC6\xC7\xC9\xCB\xCC\xD6\xFA");
    // German text, CP437's own letters outside the sign map and the micro sign keep their bytes.
    EXPECT_EQ(std::string("Größe «ß» δ φ ∞ µm ²"_rf), "Gr\x94\xE1" "e \xAE\xE1\xAF \xEB \xED \xEC \xE6m \xFD");
    // A character that the fonts draw as another sign has no byte: in a literal it stops the build.
    for (const char32_t stand_in : {U'║', U'└', U'ê', U'ú', U'·', U'░', U'┌'})
        EXPECT_EQ(cp437_detail::Report_Font_Byte_Of(stand_in), -1) << static_cast<unsigned>(stand_in);
}

// One table serves the literal and the viewer: a formula text comes back from the viewer's
// characters as it stands in the source (λ with the bar the viewer draws over it).
TEST(Cp437, TheViewerShowsAFormulaTextAsWritten) {
    struct Case {
        const char* bytes;
        const char* shown;
    };
    const Case cases[] = {
        {"σ╬\\⊥╬r = 132.6 N/mm²  ⇒  U = 0.368"_rf, "σ╬\\⊥╬r = 132.6 N/mm²  ⇒  U = 0.368"},
        {"2╬/.╬rπ╬/.╬rm, ψ╬\\2╬r, Σl╬\\i╬r³, Δt, ⌀ 12, ε = 0.81 ‰"_rf, "2╬/.╬rπ╬/.╬rm, ψ╬\\2╬r, Σl╬\\i╬r³, Δt, ⌀ 12, ε = 0.81 ‰"},
        {"τ╬\\∥╬r, β╬\\w╬r, χ╬\\LT╬r, η╬\\1╬r, μ, ν╬\\V╬r, ρ, cot θ"_rf, "τ╬\\∥╬r, β╬\\w╬r, χ╬\\LT╬r, η╬\\1╬r, μ, ν╬\\V╬r, ρ, cot θ"},
        {"λ╬\\LT╬r"_rf, "λ\u0304╬\\LT╬r"},
    };
    for (const Case& c : cases) EXPECT_EQ(From_Cp437_Signs(c.bytes), c.shown);
    // The EN 1992 annex rows' own bytes of θ and α show the same letters.
    EXPECT_EQ(From_Cp437_Signs(std::string(Annex_Theta) + Annex_Alpha), "θα");
}

TEST(Cp437, RunTimeConversionRoundTrips) {
    const std::string utf8 = "Schweißnaht «α» ≥ 1,0 · Öl";
    const std::string bytes = To_Cp437(utf8);
    EXPECT_EQ(bytes, "Schwei\xE1naht \xAE\xE0\xAF \xF2 1,0 \xFA \x99l");
    EXPECT_EQ(From_Cp437(bytes), utf8);
    EXPECT_EQ(To_Cp437("€"), "?");
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(To_Cp437(From_Cp437(one)), one) << b;
    }
}

// A text from a file is UTF-8 when every byte above 0x7F belongs to a well-formed sequence (at least
// one); it is then taken in CP437, or refused with the first character that CP437 lacks. Any other
// text is CP437 as it stands, among them the CP437 bytes of German words and broken sequences.
TEST(Cp437, FileTextInUtf8OrCp437) {
    const struct {
        const char* name;
        std::string text;
        bool taken;
        std::string result;    // the text afterwards
        std::string missing;   // the character refused
    } cases[] = {
        {"ASCII", "Halle Nord", true, "Halle Nord", ""},
        {"UTF-8 letters", "Stütze Größe", true, "St\x81tze Gr\x94\xE1" "e", ""},
        {"UTF-8 signs", "γ ≤ 1,0 · § 3", true, "\xC0 \xF3 1,0 \xFA \x15 3", ""},
        {"CP437 letters", "St\x81tze Gr\x94\xE1" "e", true, "St\x81tze Gr\x94\xE1" "e", ""},
        {"UTF-8 without CP437", "Träger → Stütze", false, "Träger → Stütze", "→"},
        {"euro sign", "100 €", false, "100 €", "€"},
        {"four bytes", "Ok \xF0\x9F\x98\x80", false, "Ok \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        // Sequences that no UTF-8 writer makes: the text is CP437.
        {"overlong slash", "a\xC0\xAF", true, "a\xC0\xAF", ""},
        {"surrogate", "\xED\xA0\x80", true, "\xED\xA0\x80", ""},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", true, "\xF4\x90\x80\x80", ""},
        {"cut sequence", "\xE1\x84", true, "\xE1\x84", ""},
        {"a UTF-8 letter, then no UTF-8", "Stütze \x94", true, "Stütze \x94", ""},
        {"a character CP437 lacks, then no UTF-8", "→ \x94", true, "→ \x94", ""},
        {"empty", "", true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text, missing;
        EXPECT_EQ(File_Text_To_Cp437(text, &missing), c.taken);
        EXPECT_EQ(text, c.result);
        EXPECT_EQ(missing, c.missing);
    }
}

// The report font's signs: every listed byte shows its sign, every other byte its CP437 glyph.
TEST(Cp437, ReportFontSignsShowTheFormulaSigns) {
    EXPECT_EQ(From_Cp437_Signs("\x86\x87\x88\x89\x8C\xA3\xB0\xB2\xB8\xBA\xBB\xBC\xBE\xC0\xC1\xC5\xC6\xC7\xC9\xCB\xCC\xD6\xDA\xFA"),
              "∥⊥⇒‰⌀Δθ" "Σψαβχεγη" "λ\u0304μνπρστθ³");
    EXPECT_EQ(From_Cp437_Signs("Größe ≤ 5 m² «Ä» ß"_cp), "Größe ≤ 5 m² «Ä» ß");
    EXPECT_EQ(From_Cp437_Signs(std::string("\xCE\xB1\xDB", 3)), "╬▒█");   // the escape byte and unmapped box signs
    EXPECT_EQ(Cp437_Display_Code_Point(0xC5), U'λ');                 // the screen draws the letter alone
}

TEST(Cp437, DisplaySignsReplaceTheirPositionsOnly) {
    struct Case {
        unsigned char byte;
        char32_t shown;
    };
    const Case cases[] = {
        {0x86, U'∥'}, {0x87, U'⊥'}, {0x88, U'⇒'}, {0x89, U'‰'}, {0x8C, U'⌀'}, {0xA3, U'Δ'},
        {0xB2, U'Σ'}, {0xBA, U'α'}, {0xBB, U'β'}, {0xBE, U'ε'}, {0xC0, U'γ'}, {0xC6, U'μ'},
        {0xCC, U'σ'}, {0xD6, U'τ'}, {0xDA, U'θ'}, {0xFA, U'³'},
        // CP437's own characters stay.
        {'A', U'A'}, {0x8E, U'Ä'}, {0xE1, U'ß'}, {0xF3, U'≤'}, {0xF2, U'≥'}, {0xFD, U'²'},
        {0xE0, U'α'}, {0xAE, U'«'}, {0xCE, U'╬'}, {0x85, U'à'}, {0xFB, U'√'},
    };
    for (const Case& c : cases) EXPECT_EQ(Cp437_Display_Code_Point(c.byte), c.shown) << int(c.byte);
}

TEST(CodePageConversion, GermanLettersBetweenCp437WindowsAndHtml) {
    EXPECT_STREQ(Cp437_To_Html("Größe"_cp), "Gr&ouml;&szlig;e");
    EXPECT_STREQ(Cp437_To_Html("ÄÖÜäöüß"_cp), "&Auml;&Ouml;&Uuml;&auml;&ouml;&uuml;&szlig;");
    // The Windows bytes of Ä Ö Ü ß ä ö ü and back, every other byte kept.
    const char windows[] = "\xC4\xD6\xDC\xDF\xE4\xF6\xFC \xE9 a";
    EXPECT_EQ(std::string(Windows_To_Cp437(windows)), std::string("\x8E\x99\x9A\xE1\x84\x94\x81 \xE9 a"));
    EXPECT_EQ(std::string(Cp437_To_Windows("\x8E\x99\x9A\xE1\x84\x94\x81 \x82 a")), std::string("\xC4\xD6\xDC\xDF\xE4\xF6\xFC \x82 a"));
    const std::string german = "Schweißnaht, Blechdicke für Ösen und Ärmel: Übergröße"_cp;
    const std::string there = Cp437_To_Windows(german.c_str());
    EXPECT_EQ(std::string(Windows_To_Cp437(there.c_str())), german);
    EXPECT_STREQ(Replace_Apostrophes("l'arc 'x'"), "l\xB4" "arc \xB4x\xB4");
}

TEST(CodePageConversion, LongTextsAreCutAndNullGivesEmpty) {
    const std::string a600(600, 'a');
    EXPECT_EQ(std::string(Windows_To_Cp437(a600.c_str())).size(), 511u);
    EXPECT_EQ(std::string(Cp437_To_Windows(a600.c_str())).size(), 511u);
    EXPECT_EQ(std::string(Replace_Apostrophes(a600.c_str())).size(), 511u);
    EXPECT_EQ(std::string(Cp437_To_Html(a600.c_str())).size(), 504u);
    std::string sz600;
    for (int k = 0; k < 600; ++k) sz600 += "ß"_cp;
    const std::string html = Cp437_To_Html(sz600.c_str());
    EXPECT_EQ(html.size(), 504u);   // 72 entities of 7
    EXPECT_EQ(html.substr(497), "&szlig;");
    // An entity that starts at 503 characters is still written whole: 503 'a' and one ü.
    const std::string edge = std::string(503, 'a') + "üa"_cp;
    EXPECT_EQ(std::string(Cp437_To_Html(edge.c_str())), std::string(503, 'a') + "&uuml;");
    for (const char* r : {Windows_To_Cp437(nullptr), Cp437_To_Windows(nullptr), Cp437_To_Html(nullptr),
                          Replace_Apostrophes(nullptr)})
        EXPECT_STREQ(r, "");
}
