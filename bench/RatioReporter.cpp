// Shared main of the benchmark programs lives in each program; this file keeps helpers.
