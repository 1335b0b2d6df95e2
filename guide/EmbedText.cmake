# Turns a text file into a C++ source that returns its bytes, so that the manual is kept and
# corrected as plain text and still compiled into the programs.
# Usage: cmake -DINPUT=<text file> -DOUTPUT=<source> -DFUNCTION=<name> -P EmbedText.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR byteCount "${hexLength} / 2")
# Sixteen bytes a line keeps the generated source readable in a diff.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
get_filename_component(inputName "${INPUT}" NAME)
file(WRITE "${OUTPUT}.new"
"// Made from ${inputName} when the program is built: correct the text there, not here.
#include \"guide/ManualText.h\"

namespace duebook {

namespace {
constexpr unsigned char k${FUNCTION}Bytes[${byteCount} + 1] = {
    ${bytes}0x00};
}  // namespace

std::string_view ${FUNCTION}() {
  return {reinterpret_cast<const char*>(k${FUNCTION}Bytes), ${byteCount}};
}

}  // namespace duebook
")
# Rewritten only when the text changed, so that an unchanged text recompiles nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
