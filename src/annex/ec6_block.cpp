#include "annex/ec6_block.h"

#include "annex/annex_field_tables.h"
#include "annex/annex_io.h"
#include "common/text_cursor.h"
#include "text/stream_print.h"

namespace {

constexpr int Written_Version = NAD_EC6_Block_Version;

constexpr NAD_EC6_Block EC6_Defaults{
    .variant = 0,
    .gamma_M_persistent = 1.5, .gamma_M_accidental = 1.5, .gamma_M_earthquake = 1.5,
    .gamma_M_serviceability = 1.0,
};

// German annex: lower factors for the accidental and the seismic situation.
constexpr NAD_EC6_Block EC6_German{
    .variant = 1,
    .gamma_M_persistent = 1.5, .gamma_M_accidental = 1.3, .gamma_M_earthquake = 1.2,
    .gamma_M_serviceability = 1.0,
};

using B6 = NAD_EC6_Block;

// The four factors behind version and variant; one out of its range takes its built-in value.
constexpr Field_Row<B6> EC6_Fields[] = {
    NAD_Factor_Field("EN 1996 γM", &B6::gamma_M_persistent, EC6_Defaults.gamma_M_persistent),
    NAD_Factor_Field("EN 1996 γM (außergewöhnlich)", &B6::gamma_M_accidental, EC6_Defaults.gamma_M_accidental),
    NAD_Factor_Field("EN 1996 γM (Erdbeben)", &B6::gamma_M_earthquake, EC6_Defaults.gamma_M_earthquake),
    NAD_Factor_Field("EN 1996 γM (Gebrauchstauglichkeit)", &B6::gamma_M_serviceability,
                     EC6_Defaults.gamma_M_serviceability),
    Line_End<B6>(),
};

}  // namespace

std::span<const Field_Row<NAD_EC6_Block>> NAD_EC6_Field_Table() { return EC6_Fields; }

void NAD_Set_EC6_Defaults(NAD_EC6_Block* block) {
    if (block) *block = EC6_Defaults;
}

void NAD_Set_EC6_Variant(NAD_EC6_Block* block, int variant) {
    if (block) block->variant = variant;
}

int NAD_Write_EC6(FILE* s, const NAD_EC6_Block* b) {
    if (!s || !b) return 0;
    const bool failed = Print_To_Stream(s, " %d\n %d\n", Written_Version, b->variant) < 0 ||
                        Write_Fields<B6>(s, EC6_Fields, *b) != 0;
    return failed ? -1 : 0;
}

int NAD_Read_EC6(Text_Cursor& s, NAD_EC6_Block* b) {
    if (!b) return 1;
    *b = NAD_EC6_Block{};
    int version = 0;
    const std::size_t version_at = s.at;
    if (!(Read_Int(s, version) && Read_Int(s, b->variant))) return 1;
    if (version < 0 || version > Written_Version) return Refuse_Field(s, version_at), 1;
    // Version 0 of older annex editors ends the read here: the factors stay 0.
    if (version == 0) return NAD_Read_Ended_By_Version;
    return Read_Fields<B6>(s, EC6_Fields, *b, version);
}

void NAD_Set_EC6_German_Values(NAD_EC6_Block* block) {
    if (block) *block = EC6_German;
}

int NAD_Equal_EC6(const NAD_EC6_Block* a, const NAD_EC6_Block* b) {
    if (!a || !b || a->variant != b->variant) return 0;
    const bool differ = NAD_Differ(a->gamma_M_persistent, b->gamma_M_persistent) ||
                        NAD_Differ(a->gamma_M_accidental, b->gamma_M_accidental) ||
                        NAD_Differ(a->gamma_M_earthquake, b->gamma_M_earthquake) ||
                        NAD_Differ(a->gamma_M_serviceability, b->gamma_M_serviceability);
    return differ ? 0 : 1;
}

void NAD_Copy_EC6(NAD_EC6_Block* target, const NAD_EC6_Block* source) {
    if (target && source) *target = *source;
}
