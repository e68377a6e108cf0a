// The test programs' precompiled headers (vek_test_headers, CMakeLists.txt)
// are made with this file.
