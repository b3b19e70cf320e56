// Input section of a bolted connection in the report: the fastener, the connected parts (plates,
// eye bars, or steel plate, grout and concrete of anchor bolts) and the parameters of the
// verifications with the design forces. Forces print in kN, areas in mm² (A_net in cm²).
#include <algorithm>
#include <cmath>
#include <string>

#include "checks/bolt_connection.h"
#include "checks/bolt_resistances.h"
#include "checks/report_indent.h"
#include "checks/protocol_texts.h"
#include "checks/verification_table.h"
#include "frame/code_edition.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr double Given = 0.001;           // mm; a smaller distance or spacing is not given
constexpr double Spacing_Given = 0.01;    // mm; anchor spacings
constexpr double Net_Area_Min = 0.1;      // mm²
constexpr double Long_Joint_Spacing = 0.1;   // mm

constexpr const char* Angle_Heading = "Einseitig angeschlossene Winkel unter Zugbelastung";

// Plates print thickness and material; with one steel for all parts the material once below.
constexpr int Plate_With_Material = Plate_Option_Thickness | Plate_Option_E | Plate_Option_Material;   // 0x45
constexpr int Plate_Without_Material = Plate_Option_Thickness | Plate_Option_E;                       // 0x44
constexpr int Concrete_Section = Plate_Option_Thickness | Plate_Option_Concrete;                      // 0x240

struct Protocol {
    const Bolt_Connection& C;
    FILE* stream;
    int extra;
    bool verification;
    const char* noun;

    void Force(const char* format, double force) const { OLI_Printf(stream, format, Report_Line_Prefix, noun, force * 0.001); }

    // Steel plate, grout layer and concrete section of anchor bolts. The concrete section spreads
    // 1.5 ℓ_e beyond the outer anchors on each side: b = 3 ℓ_e + p_1, l = 3 ℓ_e + p_2 (the spacings
    // of a group of two by two anchors).
    void Anchor_Parts() const {
        OLI_Printf(stream, "%s╬HAnschlusselemente\n"_cp, Report_Line_Prefix);
        Report_Block_Indent block(stream);
        OLI_Printf(stream, "%sStahlplatte mit ", Report_Line_Prefix);
        Print_Plate(&C.plate_1, stream, Plate_With_Material, extra, "p", C.context.edition);
        // The fixity α_M takes part in the shear with lever arm of every anchor kind.
        if (C.packing) {
            OLI_Printf(stream, "%sMörtelschicht mit Dicke t╬\\m╬r = %.1lf mm"_cp, Report_Line_Prefix, C.t_p);
            OLI_Printf(stream, ",  Einspanngrad der Ankerschraube α╬\\M╬r = %.2lf"_rf, C.alpha_M);
            OLI_Printf(stream, "\n");
        }
        // The concrete printer ends its line itself.
        OLI_Printf(stream, "%sBetonquerschnitt mit ", Report_Line_Prefix);
        Print_Plate(&C.plate_2, stream, Concrete_Section, extra, "f", C.context.edition);
        // The protocol stands before the input check that stores the section: computed here alike.
        const double b = 3.0 * C.fastener.l_e + C.p_1, l = 3.0 * C.fastener.l_e + C.p_2;
        OLI_Printf(stream, "%sHinweis: Querschnittsbreite > 3%sh╬\\ef╬r"_cp, Report_Line_Prefix, Times_Dot);
        if (C.p_1 > Spacing_Given) OLI_Printf(stream, "+p╬\\1╬r"_cp);
        OLI_Printf(stream, " = %.1lf mm, Länge > 3%sh╬\\ef╬r"_cp, b, Times_Dot);
        if (C.p_2 > Spacing_Given) OLI_Printf(stream, "+p╬\\2╬r"_cp);
        OLI_Printf(stream, " = %.1lf mm %s\n", l, Mark_Warning());
    }

    // The two connected plates (or eye bars) "name 1" and "name 2", each marked when it stays
    // unverified; with one steel for all parts without their material.
    void Two_Plates(const char* name) const {
        const int options = C.context.uniform_steel ? Plate_Without_Material : Plate_With_Material;
        const struct {
            const Plate& plate;
            int unverified;
            const char* index;
        } plates[] = {{C.plate_1, Bolt_Option_Plate_1_Unverified, "1"}, {C.plate_2, Bolt_Option_Plate_2_Unverified, "2"}};
        for (const auto& p : plates) {
            OLI_Printf(stream, "%s%s %s%s mit ", Report_Line_Prefix, name, p.index,
                       (C.options & p.unverified) ? " (ohne Nachweis)" : "");
            Print_Plate(&p.plate, stream, options, extra, p.index, C.context.edition);
        }
    }

    void Pin_Parts() const {
        Two_Plates("Augenstab");
        if (C.context.uniform_steel) Print_Plate_Material(&C.plate_1.material, stream, Plate_With_Material, extra, "p", C.context.edition);
        OLI_Printf(stream, "%sBiegung:  Lochspiel zwischen den Augenstäben Δt = %.1lf mm\n"_rf, Report_Line_Prefix,
                   C.delta_t);
        if (C.pin_geometry > 0) {
            OLI_Printf(stream, "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n"_cp,
                       Report_Line_Prefix, C.e_11);
            OLI_Printf(stream, "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf mm\n"_cp,
                       Report_Line_Prefix, C.e_21);
        }
    }

    void Plate_Parts() const {
        Two_Plates("Blech");
        if (C.packing) OLI_Printf(stream, Packing_Plate_Line, Report_Line_Prefix, C.t_p);
        if (C.context.uniform_steel)
            Print_Plate_Material(&C.plate_1.material, stream, Plate_With_Material, extra,
                                 C.fastener.type == Fastener_Rivet ? "r" : "", C.context.edition);
    }

    // The pin's loads and geometry rule; only with loads. The force in service of a pin that is not
    // replaceable asks no check: it stands with its value and why, and where no force at the
    // ultimate limit state stands beside it, its line leaves the result open ("F_Ed = 0"). A tension
    // along the pin, which no pin carries, stands with its value, since it leaves the result open
    // ("Zug"), and so do the forces of the other fasteners' checks that a file gives a pin.
    void Pin_Verifications() const {
        if (!verification) return;
        OLI_Printf(stream, "%s╬HNachweise\n"_cp, Report_Line_Prefix);
        Report_Block_Indent block(stream);
        Force("%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = %.1lf kN\n"_cp, C.F_v_Ed);
        if (C.fastener.replaceable || (Given_Force(C.F_v_Ed_ser) && !Given_Force(C.F_v_Ed)))
            Force("%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F╬\\Ed,ser╬r = %.1lf kN\n"_cp,
                  C.F_v_Ed_ser);
        else if (Given_Force(C.F_v_Ed_ser))
            Force("%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F╬\\Ed,ser╬r = %.1lf kN"
                  " (kein Nachweis: Bolzen nicht austauschbar)\n"_cp,
                  C.F_v_Ed_ser);
        if (Given_Force(C.F_t_Ed))
            Force("%sBemessungswert der einwirkenden Zugkraft in Richtung der Bolzenachse je %s F╬\\t,Ed╬r = %.1lf kN "
                  "(kein Nachweis)\n"_cp,
                  C.F_t_Ed);
        const std::string reason = Not_For_Kind();
        if (Given_Force(C.Sum_F_v_Ed)) Sum_Line(reason.c_str());
        if (Given_Force(C.F_t_Ed_ser)) Tension_Service_Line(reason.c_str());
        if (C.pin_geometry == 1 || C.pin_geometry == 2)
            OLI_Printf(stream, "%sGeometrische Anforderungen an Augenstäbe mit %s\n"_cp, Report_Line_Prefix,
                       C.pin_geometry == 1 ? "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"_cp
                                           : "Möglichkeit B: Geometrie ist vorgegeben"_cp);
        Group_Forces_Without_Check();
    }

    // One line of distances: the given ones joined by ", ", the spacing after ",  ".
    void Distance_Line(const char* lead, const char* first, double e_1, const char* second, double e_2,
                       double p, const char* spacing) const {
        std::string line;
        if (e_1 > Given) line += Format_Text(first, e_1);
        if (e_2 > Given) line += (line.empty() ? "" : ", ") + Format_Text(second, e_2);
        if (!line.empty()) line = lead + line;
        if (p > Given) line += (line.empty() ? "" : ",  ") + Format_Text(spacing, p);
        Report_Block_Indent further(stream);
        OLI_Printf(stream, "%s%s\n", Report_Line_Prefix, line.c_str());
    }

    void Bearing_Lines() const {
        if (C.e_11 > Given || C.e_12 > Given || C.p_1 > Given) {
            OLI_Printf(stream, "%sLochleibung in Kraftrichtung:\n", Report_Line_Prefix);
            Distance_Line("Randabstand ", "e╬\\1,1╬r = %.1lf mm"_cp, C.e_11, "e╬\\1,2╬r = %.1lf mm"_cp, C.e_12, C.p_1,
                          "Lochabstand p╬\\1╬r = %.1lf mm"_cp);
            if (C.p_1 > Long_Joint_Spacing && C.L_j > C.p_1 + Given)
                OLI_Printf(stream, "%slanger Anschluss mit L╬\\j╬r = %.1lf mm\n"_cp, Report_Line_Prefix, C.L_j);
        }
        if (C.e_21 > Given || C.e_22 > Given || C.p_2 > Given) {
            OLI_Printf(stream, "%sLochleibung quer zur Kraftrichtung:\n", Report_Line_Prefix);
            Distance_Line("", "e╬\\2,1╬r = %.1lf mm"_cp, C.e_21, "e╬\\2,2╬r = %.1lf mm"_cp, C.e_22, C.p_2,
                          "Lochabstand p╬\\2╬r = %.1lf mm"_cp);
        }
        const int type = C.fastener.type;
        if ((type == Fastener_Bolt || type == Fastener_Injection_Bolt) && C.shear_planes == 1 && C.p_1 < Given &&
            (C.options & Bolt_Option_Single_Lap_One_Row))
            OLI_Printf(stream, "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung\n",
                       Report_Line_Prefix);
        if (C.bearing_deformation)
            OLI_Printf(stream, "%sLochleibung:  Begrenzung der Lochleibungsverformung\n", Report_Line_Prefix);
    }

    // Whether a design force is given (its magnitude, as the check takes it).
    static bool Given_Force(double force) { return std::fabs(force) > Load_Zero; }

    // The lines of the forces in service and of the sum through the critical section, each followed
    // by why no check takes it where one is given ("" where a check does).
    static std::string Untaken(const char* reason) { return *reason ? Format_Text(" (%s)", reason) : std::string(); }
    void Shear_Service_Line(const char* reason = "") const {
        OLI_Printf(stream, "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r = %.1lf kN%s\n"_cp,
                   Report_Line_Prefix, noun, C.F_v_Ed_ser * 0.001, Untaken(reason).c_str());
    }
    // The sum of the shear forces that act through the critical section, set against its N_net,Rd: a
    // force of the group, not of one fastener.
    void Sum_Line(const char* reason = "") const {
        OLI_Printf(stream, "%sSumme der einwirkenden Scherkräfte im maßgebenden Querschnitt ΣF╬\\v,Ed╬r = %.1lf kN%s\n"_rf,
                   Report_Line_Prefix, C.Sum_F_v_Ed * 0.001, Untaken(reason).c_str());
    }
    void Tension_Service_Line(const char* reason = "") const {
        OLI_Printf(stream, "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F╬\\t,Ed,ser╬r = %.1lf kN%s\n"_cp,
                   Report_Line_Prefix, noun, C.F_t_Ed_ser * 0.001, Untaken(reason).c_str());
    }
    // The tension in service, which only the slip check in service of category B takes.
    void Tension_Service_Untaken() const {
        if (C.Shear_Category != Shear_Category_B && Given_Force(C.F_t_Ed_ser))
            Tension_Service_Line(Only_In_Category('B').c_str());
    }

    // Why a force that only a category verifies is not verified: bolts and injection bolts know the
    // category ("kein Nachweis: nur in Kategorie B"), rivets and anchor bolts, which know category A
    // only, do not ("kein Nachweis für Niete").
    std::string Only_In_Category(char category) const {
        const int type = C.fastener.type;
        if (type == Fastener_Rivet || type == Fastener_Anchor_Bolt) return Not_For_Kind();
        return Format_Text("kein Nachweis: nur in Kategorie %c", category);
    }

    // Why a kind verifies a force of another kind's check not: "kein Nachweis für Niete" (a rivet,
    // an injection bolt or a pin under block tearing or the angle; a rivet or an anchor bolt under a
    // force of category B or C; a pin under the forces of the other fasteners).
    std::string Not_For_Kind() const { return Not_Verified_For_Kind(C.fastener.type); }

    // The shear forces of shear category "none": they stand here, unverified, and leave the result
    // open (checks/verification_table.cpp).
    void No_Shear_Category() const {
        if (!verification || !(Given_Force(C.F_v_Ed) || Given_Force(C.F_v_Ed_ser) || Given_Force(C.Sum_F_v_Ed))) return;
        OLI_Printf(stream, "%sScherverbindung ohne Kategorie (kein Nachweis):\n", Report_Line_Prefix);
        Report_Block_Indent block(stream);
        if (Given_Force(C.F_v_Ed))
            Force("%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n"_cp, C.F_v_Ed);
        if (Given_Force(C.F_v_Ed_ser)) Shear_Service_Line();
        if (Given_Force(C.Sum_F_v_Ed)) Sum_Line();
    }

    // The tension of tension category "none", and of an injection bolt, which carries none whatever
    // category its record holds: F_t,Ed stands here, unverified in tension, and leaves the result
    // open; F_t,Ed,ser of category B stands beside it, which the slip check in service takes.
    void No_Tension_Category() const {
        const bool tension = Given_Force(C.F_t_Ed);
        // In category B the tension in service stands beside a tension given, also at 0; outside it
        // where it is given, which no check takes.
        const bool service = C.Shear_Category == Shear_Category_B && (tension || Given_Force(C.F_t_Ed_ser));
        const bool untaken = C.Shear_Category != Shear_Category_B && Given_Force(C.F_t_Ed_ser);
        if (!verification || !(tension || service || untaken)) return;
        // The injection bolt's reason says itself that its tension is not verified.
        const bool injection = C.fastener.type == Fastener_Injection_Bolt;
        OLI_Printf(stream, "%s%s%s:\n", Report_Line_Prefix,
                   injection ? Injection_Bolt_Without_Tension : "Zugverbindung ohne Kategorie",
                   tension && !injection ? " (kein Zugnachweis)" : "");
        Report_Block_Indent block(stream);
        if (tension) Force("%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Ed╬r = %.1lf kN\n"_cp, C.F_t_Ed);
        if (service) Tension_Service_Line();
        Tension_Service_Untaken();
    }

    void Shear_Category() const {
        const int category = C.Shear_Category;
        if (category == Shear_Category_None) No_Shear_Category();
        if (category <= Shear_Category_None || category > Shear_Category_C) return;
        const bool slip = category != Shear_Category_A;
        // A net area of nothing gives no net section check.
        const bool net = category == Shear_Category_C && C.net_section_check && C.A_net > Net_Area_Min;
        std::string checks;
        auto add = [&](bool on, const char* name) {
            if (on) checks += (checks.empty() ? "" : ", ") + std::string(name);
        };
        add(C.shear_check, Shear_Check_Name);
        add(C.bearing_check, "Lochleibungsversagen");
        add(slip && C.slip_check, Slip_Check_Name);
        add(net, Net_Section_Check_Name);
        OLI_Printf(stream, "%sScherverbindung Kategorie %c%s:\n", Report_Line_Prefix, static_cast<char>(64 + category),
                   Because(checks).c_str());
        Report_Block_Indent block(stream);
        if (verification) {
            // The force in service in category B, the sum in category C; elsewhere where given, with
            // why no check takes them.
            Force("%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n"_cp, C.F_v_Ed);
            if (category == Shear_Category_B)
                Shear_Service_Line();
            else if (Given_Force(C.F_v_Ed_ser))
                Shear_Service_Line(Only_In_Category('B').c_str());
            if (category == Shear_Category_C)
                Sum_Line();
            else if (Given_Force(C.Sum_F_v_Ed))
                Sum_Line(Only_In_Category('C').c_str());
        }
        if (C.fastener.type == Fastener_Bolt)
            OLI_Printf(stream, (C.options & Bolt_Option_Thread_In_Shear_Plane)
                                   ? "%sAbscheren:  Gewinde der Schraube liegt in der Scherfuge\n"
                                   : "%sAbscheren:  Schaft der Schraube liegt in der Scherfuge\n",
                       Report_Line_Prefix);
        if (C.bearing_check) Bearing_Lines();
        if (slip && C.slip_check) {
            OLI_Printf(stream, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl μ = %.2lf)\n"_rf, Report_Line_Prefix,
                       Get_Slip_Class_Name(C.slip_class), Get_Slip_Class_Friction(C.slip_class));
            if (category == Shear_Category_C && C.A_net > Net_Area_Min)
                OLI_Printf(stream,
                           "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = %.3lf cm²\n"_cp,
                           Report_Line_Prefix, C.A_net * 0.01);
        }
        if (C.spacing_off)
            OLI_Printf(stream, "%sRand-/Lochabstände werden ╬_nicht╬r überprüft !\n"_cp, Report_Line_Prefix);
    }

    void Tension_Category() const {
        const int category = C.Tension_Category;
        if (category != Tension_Category_D && category != Tension_Category_E) {
            No_Tension_Category();
            return;
        }
        OLI_Printf(stream, "%sZugverbindung Kategorie %c", Report_Line_Prefix, static_cast<char>(64 + category));
        if (!verification) {
            OLI_Printf(stream, "\n");
            return;
        }
        OLI_Printf(stream, "%s:\n", C.punching_check && !Rivet_Without_Punching(C.fastener, C.context.edition) ? " (Zug, Durchstanzen)" : " (Zug)");
        Report_Block_Indent block(stream);
        Force("%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Ed╬r = %.1lf kN\n"_cp, C.F_t_Ed);
        if (C.Shear_Category == Shear_Category_B) Tension_Service_Line();
        Tension_Service_Untaken();
    }

    // The force of block tearing, which acts on the whole group.
    void Block_Tearing_Force() const {
        const int type = C.fastener.type;
        OLI_Printf(stream, "%sBemessungswert der einwirkenden Schubkraft der %s V╬\\eff,Ed╬r = %.1lf kN\n"_cp,
                   Report_Line_Prefix,
                   type == Fastener_Anchor_Bolt ? "Ankergruppe"
                   : type == Fastener_Rivet     ? "Nietgruppe"
                   : type == Fastener_Pin       ? "Bolzenverbindung"
                                                : "Schraubengruppe",
                   C.V_eff_Ed * 0.001);
    }

    // The areas are those of plate 1 (of the steel plate of anchors), from which the verification
    // takes plate 2's by its thickness.
    void Block_Tearing() const {
        const char* plate = C.fastener.type == Fastener_Anchor_Bolt ? "der Stahlplatte" : "von Blech 1";
        OLI_Printf(stream, "%s%s:\n", Report_Line_Prefix, Block_Tearing_Check_Name);
        Report_Block_Indent block(stream);
        if (verification) Block_Tearing_Force();
        OLI_Printf(stream, "%szugbeanspruchte Nettofläche %s A╬\\nt╬r = %.1lf mm²\n"_cp, Report_Line_Prefix, plate, C.A_nt);
        OLI_Printf(stream, "%sschubbeanspruchte Nettofläche %s A╬\\nv╬r = %.1lf mm²\n"_cp, Report_Line_Prefix, plate, C.A_nv);
        if (Edition_2025(C.context.edition))
            OLI_Printf(stream, "%sschubbeanspruchte Bruttofläche %s A╬\\gv╬r = %.1lf mm²\n"_cp, Report_Line_Prefix, plate,
                       C.A_gv);
        Print_Block_Tearing_Group_Loading(stream, (C.options & Bolt_Option_Symmetric_Group) ? 1 : 0);
    }

    // The axial force of the whole angle, which its N_u,Rd resists.
    void Angle_Force() const {
        OLI_Printf(stream, "%sBemessungswert der einwirkenden Normalkraft im Winkel N╬\\Ed╬r = %.1lf kN\n"_cp,
                   Report_Line_Prefix, C.N_Ed * 0.001);
    }

    void Angle() const {
        OLI_Printf(stream, "%s%s:\n", Report_Line_Prefix, Angle_Heading);
        Report_Block_Indent block(stream);
        if (verification) Angle_Force();
        // The check takes a row of at least one bolt (a record never edited holds 0).
        OLI_Printf(stream, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", Report_Line_Prefix, std::max(C.n, 1));
        OLI_Printf(stream, "%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n"_cp, Report_Line_Prefix, C.A_net_L);
    }

    // Block tearing or the angle connected by one leg switched off (by a file) under its force, or
    // given to a kind that has neither: the force stands with its value, since it leaves the result
    // open, under why it is not verified.
    template <class Line>
    void Unverified_Group_Force(const char* name, const char* reason, double force, Line line) const {
        if (!verification || !Given_Force(force)) return;
        OLI_Printf(stream, "%s%s (%s):\n", Report_Line_Prefix, name, reason);
        Report_Block_Indent block(stream);
        line();
    }

    // The forces of block tearing and of the angle given to a rivet, an injection bolt or a pin, whose
    // verifications have neither.
    void Group_Forces_Without_Check() const {
        const std::string reason = Not_For_Kind();
        Unverified_Group_Force(Block_Tearing_Check_Name, reason.c_str(), C.V_eff_Ed, [this] { Block_Tearing_Force(); });
        Unverified_Group_Force(Angle_Heading, reason.c_str(), C.N_Ed, [this] { Angle_Force(); });
    }

    void Print() const {
        const int type = C.fastener.type;
        {
            OLI_Printf(stream, Fasteners_Heading, Report_Line_Prefix);
            Report_Block_Indent block(stream);
            Print_Fastener_Input(&C.fastener, -1, 0, stream, extra, C.context.edition);
        }
        if (type == Fastener_Anchor_Bolt) {
            Anchor_Parts();
        } else {
            OLI_Printf(stream, Connected_Plates_Heading, Report_Line_Prefix);
            Report_Block_Indent block(stream);
            if (type == Fastener_Pin)
                Pin_Parts();
            else
                Plate_Parts();
        }
        if (type == Fastener_Pin) {
            Pin_Verifications();
            return;
        }
        OLI_Printf(stream, "%s╬HNachweise\n"_cp, Report_Line_Prefix);
        Report_Block_Indent block(stream);
        OLI_Printf(stream, C.shear_planes == 2 ? "%szweischnittiger Anschluss\n" : "%seinschnittiger Anschluss\n",
                   Report_Line_Prefix);
        Shear_Category();
        if (type == Fastener_Injection_Bolt)
            No_Tension_Category();
        else
            Tension_Category();
        if (type == Fastener_Rivet || type == Fastener_Injection_Bolt) {
            Group_Forces_Without_Check();
            return;
        }
        if (C.block_tearing_check)
            Block_Tearing();
        else
            Unverified_Group_Force(Block_Tearing_Check_Name, "kein Nachweis", C.V_eff_Ed, [this] { Block_Tearing_Force(); });
        if (C.angle_check)
            Angle();
        else
            Unverified_Group_Force(Angle_Heading, "kein Nachweis", C.N_Ed, [this] { Angle_Force(); });
    }
};

}  // namespace

void Print_Bolt_Input(const Bolt_Connection* connection, FILE* stream, int extra) {
    if (!connection || !stream) return;
    const Bolt_Connection& C = *connection;
    const Protocol protocol{C, stream, extra, C.context.verification != 0, Get_Fastener_Kind_Name(C.fastener.type)};
    protocol.Print();
}
