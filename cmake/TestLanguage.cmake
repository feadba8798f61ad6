# The test language's table follows the English one: the build writes it again whenever English changes, into
# data/, where it is kept with the rest, so that a commit that changes English brings the new table along.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(languages ${PROJECT_SOURCE_DIR}/data/languages)
add_custom_command(OUTPUT ${languages}/generated.csv
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/generate-test-language
    DEPENDS ${languages}/en-gb.csv ${PROJECT_SOURCE_DIR}/scripts/generate-test-language
    COMMENT "Writing the test language from English, by scripts/generate-test-language"
    VERBATIM)
add_custom_target(test-language ALL DEPENDS ${languages}/generated.csv)
