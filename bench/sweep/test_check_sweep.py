#!/usr/bin/env python3
"""test_check_sweep.py: check_sweep.py over a few recorded lines of one
country, each case a run made right or with one rule turned round: the
checker exits 0 on the first and 1 on each of the others, counting the line
where it belongs; a claim the game keeps as its design wrote it, or an
observation, is counted and does not fail the run."""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# The checker is read from the source tree: it leaves no compiled copy there.
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import check_sweep as cs  # noqa: E402  (the strings the lines are made from)

cs.load_strings()
CUP = 'England League Cup'
TOP_DESK = ('M1 P.Hill | Barnstaple Athletic | Premier League 2/20, 6 played, fair play 18/20 (51 pts), 2 dirtier'
            ' | last season: -')


def words(sid, *ins):
    return cs.filled(cs.STRINGS[sid], list(ins))


def cup_facts(stage, tie, before=1, division='top', final=False):
    rnd = f'{CUP} Final' if final else f'{CUP} 2nd Round'
    return (f'post=in post; round={rnd}; entrants={2 if final else 64}; later=[{"" if final else "32,16,8,4,2"}]; '
            f'stage={stage}; rounds before={before}; opponent=Blackpool Athletic, popularity 41 to our 1; '
            f'tie={tie}; division={division}')


def message(code, meaning, facts, fan_sid, day='Tue 21 Sep 99', desk=TOP_DESK, ins=CUP):
    return (f'{day} | {desk} | {code} ({meaning}) | [{ins}|||-1] | about: - | facts: {facts} | '
            f'fixtures/Fan: {words(fan_sid, ins)}')


def news(sid, facts, day='Tue 21 Sep 99'):
    text = words(sid, CUP) if sid != 32869 else words(sid, 'P.Hill', CUP)
    return f'{day} | {TOP_DESK} | {text} | facts: {facts}; division strength=0'


READERS = [
    '13 | fixtures/Fan (page code) [top division] | 33085 | -',
    '13 | fixtures/Fan (page code) [lower divisions] | 33094 | -',
    '14 | fixtures/Fan (page code) [top division] | 33086 | -',
    '14 | fixtures/Fan (page code) [lower divisions] | 33095 | -',
    '16 | fixtures/Fan (page code) [top division] | 33088 | -',
    '16 | fixtures/Fan (page code) [lower divisions] | 33097 | -',
    '19 | fixtures/Fan (page code) [top division] | 33090 | -',
    '19 | fixtures/Fan (page code) [lower divisions] | 33099 | -',
]

# A run as the rules make it: a cup round won and one lost, a quarter-final
# won, told by the top division's fans; the board's word on the exit after a
# run, and on a final won.
HELD = dict(
    messages=[
        message(13, 'a cup round won', cup_facts('earlier round', 'won'), 33085),
        message(14, 'knocked out of a cup early', cup_facts('earlier round', 'lost'), 33086, day='Tue 19 Oct 99'),
        message(16, 'won the quarter-final', cup_facts('quarter-final', 'won'), 33088, day='Tue 25 Jan 00'),
    ],
    news=[
        news(172, cup_facts('earlier round', 'lost'), day='Tue 19 Oct 99'),
        news(176, cup_facts('earlier round', 'lost', before=0), day='Tue 19 Oct 99'),
        news(32869, cup_facts('final', 'won', final=True), day='Sat 13 May 00'),
    ],
)


def turned(messages=(), news_lines=(), readers=None):
    """The held run with lines put in for the turned rule, and the readers'
    table as a build with that rule writes it."""
    run = {k: list(v) for k, v in HELD.items()}
    run['messages'] += list(messages)
    run['news'] += list(news_lines)
    run['readers'] = readers or READERS
    return run


def readers_swapped(a, b):
    """The readers' table with the texts of two codes exchanged."""
    def swap(line):
        code, rest = line.split(' | ', 1)
        return f"{b if code == str(a) else a if code == str(b) else code} | {rest}"
    return [swap(x) for x in READERS]


# name, the run, the exit status, lines the output must hold
CASES = [
    ('held', HELD, 0, [r'club news claims that did not hold: 0', r'inbox claims that did not hold: 0']),
    # The fans' two tables swapped: a top division's club hears a small club's words.
    ('the fans\' tables swapped', turned([message(13, 'a cup round won', cup_facts('earlier round', 'won'), 33094,
                                                  day='Sat 25 Sep 99')]), 1,
     [r'^  13 \D+ 2 +[\d.]+ +1 ', r"a small club's words \(a lower division's\) to a club of the top division"]),
    ('the fans\' won and lost swapped', turned([message(13, 'a cup round won', cup_facts('earlier round', 'won'), 33086,
                                                        day='Sat 25 Sep 99')], readers=readers_swapped(13, 14)), 1,
     [r'^  13 \D+ 2 +[\d.]+ +1 ', r'the words: the tie lost; it was won']),
    ('the fans\' stages swapped', turned([message(16, 'won the quarter-final', cup_facts('quarter-final', 'won'), 33090,
                                                  day='Sat 29 Jan 00')], readers=readers_swapped(16, 19)), 1,
     [r'^  16 \D+ 2 +[\d.]+ +1 ', r'the words: the semi-final; the round is']),
    ('the final\'s word after another round', turned(news_lines=[news(177, cup_facts('earlier round', 'lost'))]), 1,
     [r'^   177 +1 +1 ', r'club news claims that did not hold: 1']),
    ('the exit told to the winner', turned(news_lines=[news(172, cup_facts('earlier round', 'won'))]), 1,
     [r'^   172 +2 +1 ', r'the words: the tie lost; it was won']),
    ('the cup won told to the loser', turned(news_lines=[news(32869, cup_facts('final', 'lost', final=True))]), 1,
     [r'^ 32869 +2 +1 ', r'the words: the tie won; it was lost']),
    # The design's own words, kept: counted, not failing the run.
    ('171 after a semi-final', turned(news_lines=[news(171, cup_facts('semi-final', 'lost'))]), 0,
     [r'^   171 +1 +0 +knocked out', r'^ +1 +and "at such an early stage"', r'club news claims that did not hold: 0']),
    # A judged kind of words.
    ('a negative sum', turned([message(53, "the manager's bank account", 'post=in post', 33085).replace(
        words(33085, CUP), 'Your account stands at £-500.')]), 1, [r'^#   a negative sum in a line \(1\)']),
]


def write_run(folder, run):
    d = os.path.join(folder, 'england')
    os.makedirs(d)
    files = dict(messages=run['messages'], news=run['news'], readers=run.get('readers', READERS), boxes=[], paper=[],
                 careers=[])
    for name, lines in files.items():
        with open(os.path.join(d, name + '.txt'), 'w', encoding='utf-8') as f:
            f.write('# recorded by hand\n' + ''.join(x + '\n' for x in lines))


def main():
    failures = 0
    for name, run, status, expected in CASES:
        with tempfile.TemporaryDirectory() as folder:
            write_run(folder, run)
            done = subprocess.run([sys.executable, '-B', os.path.join(HERE, 'check_sweep.py'), folder],
                                  capture_output=True, text=True)
        problems = []
        if done.returncode != status:
            problems.append(f'exit {done.returncode}, not {status}')
        for rx in expected:
            if not re.search(rx, done.stdout, re.M):
                problems.append(f'no line matching {rx!r}')
        if done.stderr.strip():
            problems.append('stderr: ' + done.stderr.strip()[-500:])
        print(f"{'ok  ' if not problems else 'FAIL'} {name}" + ''.join(f'\n     {p}' for p in problems))
        failures += bool(problems)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
