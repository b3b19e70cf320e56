/*
 * Each clamp ignores a null pointer and rewrites the value only when it lies outside its range;
 * for example, Clamp_To_Absolute turns -2.5 into 2.5.
 */
#include "frame/field_clamps.h"

void Clamp_Not_Negative(int, double* value) {
    if (value && *value < 0) *value = 0;
}

void Clamp_At_Least_One(int, double* value) {
    if (value && *value < 1) *value = 1;
}

void Clamp_To_Unit_Range(int, double* value) {
    if (!value) return;
    if (*value < Unit_Range_Min) *value = Unit_Range_Min;
    if (*value > Unit_Range_Max) *value = Unit_Range_Max;
}

void Clamp_To_Absolute(int, double* value) {
    if (value && *value < 0) *value = -*value;
}
