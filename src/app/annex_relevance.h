// The program's answer to the annex library whether an annex parameter matters for its report,
// registered at start-up (NAD_Set_Parameter_Relevance).
#pragma once

// 1: every annex parameter counts for this program's report.
int Is_NAD_Parameter_Relevant();
