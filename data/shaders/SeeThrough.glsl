// Thinning what stands before the view's subject: DiscardSeenThrough() at the start of a fragment stage leaves out
// the share _SeeThrough of its pixels, in an ordered pattern, so that what is seen through does not flicker from
// frame to frame and surfaces thinned alike, as a basin's stone and its water, leave out the same pixels.
//
// A shader that may discard is shaded even where a nearer surface hides it, so the pattern is only in the variant
// drawn where the share is not zero.

#pragma property _SeeThrough float 0 SEE_THROUGH

#ifdef FRAGMENT
#ifdef SEE_THROUGH
uniform float _SeeThrough;

const float seeThroughOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0,
                                            13.0, 5.0);

void DiscardSeenThrough() {
    ivec2 cell = ivec2(gl_FragCoord.xy) % 4;
    if ((seeThroughOrder[cell.y * 4 + cell.x] + 0.5) / 16.0 < _SeeThrough)
        discard;
}
#else
void DiscardSeenThrough() {}
#endif
#endif
