# Every expected object of the old golden files is unchanged in the new ones, key by key and value
# by value; the new ones add exactly steps, reason and hints (solve/generate) and nothing else
# changed (comments, commands, other lines).
import json, sys
old_dir, new_dir = sys.argv[1], sys.argv[2]
import os
bad = 0; objects = 0
for name in sorted(os.listdir(old_dir)):
    if not name.endswith('.golden'): continue
    old = open(os.path.join(old_dir, name), encoding='utf-8').read().split('\n')
    new = open(os.path.join(new_dir, name), encoding='utf-8').read().split('\n')
    if len(old) != len(new): print(name, 'line count differs'); bad += 1; continue
    cmd = None
    for i, (a, b) in enumerate(zip(old, new), 1):
        if a.startswith('$ '): cmd = json.loads(a[2:])
        if a == b: continue
        if not (a.startswith('{') and cmd and cmd[0] in ('solve', 'generate')):
            print(name, i, 'changed a line that is not a solve/generate answer'); bad += 1; continue
        ja, jb = json.loads(a), json.loads(b)
        objects += 1
        if set(jb) - set(ja) != {'steps', 'reason', 'hints'}: print(name, i, 'added keys', set(jb) - set(ja)); bad += 1
        for k, v in ja.items():
            if jb.get(k, object()) != v: print(name, i, 'key changed:', k); bad += 1
        if not b.startswith(a.rstrip()[:-1]): print(name, i, 'old text not kept as written'); bad += 1
print('objects checked:', objects, 'problems:', bad)
sys.exit(1 if bad else 0)
