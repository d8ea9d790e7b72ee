// The alignments each class may have.
#pragma once

namespace chargen {

// True when the class (index from 1) may have the alignment (index from 1);
// false for every alignment of an index outside the class list.
bool classAllowsAlignment(int classIndex, int alignmentIndex);

}  // namespace chargen
